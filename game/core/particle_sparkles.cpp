// Sparkles into the game's particle system, when there is one.
#include "game/core/particle_sparkles.h"

#include "game/effects/particle_system.h"

ParticleSystem* gParticles = nullptr;

void ParticleSparkles::emitSparkle(int x, int y, int size, int row, int tint) {
    if (gParticles) gParticles->emitSparkle(x, y, size, row, tint);
}

void ParticleSparkles::burstUpward(int x, int y, int size, int count, int oddTint, int evenTint) {
    if (gParticles) gParticles->burstUpward(x, y, size, count, oddTint, evenTint);
}
