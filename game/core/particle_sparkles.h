// The game's particle system as the place the board's sparkles go.
#pragma once

#include "game/draw/sparkle_sink.h"

class ParticleSystem;

extern ParticleSystem* gParticles;  // made by the game's start-up; null before and after

class ParticleSparkles final : public SparkleSink {
public:
    void emitSparkle(int x, int y, int size, int row, int tint) override;
    void burstUpward(int x, int y, int size, int count, int oddTint, int evenTint) override;
};
