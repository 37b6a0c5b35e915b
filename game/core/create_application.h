// The application object of the game, made for the shell.
#pragma once

class Application;
class Renderer;

// A GameApplication running a new Game at 60 updates per second; the shell deletes it.
Application* createApplication(Renderer* r);
