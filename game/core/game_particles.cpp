// The game's particle system.
#include "game/core/game_particles.h"

ParticleSystem* gParticles = nullptr;
