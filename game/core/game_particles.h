// The game's particle system: sparkles, bursts and the ambient glitter of a celebration.
#pragma once

class ParticleSystem;

extern ParticleSystem* gParticles;  // made by the game's start-up; null before and after
