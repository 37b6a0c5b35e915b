// The program's outermost control: start-up, the message loop and teardown.
#pragma once

class Application;
class Renderer;

// Made by the game: the application that runs it on the renderer.
Application* createApplication(Renderer* r);

// 1 after a normal end, 0 after a start-up failure (its message shown, nothing saved).
int appMain(const char* commandLine);
