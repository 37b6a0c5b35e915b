// Where the board's sparkles go: the game's particle system in play, a recorder in tests.
#pragma once

class SparkleSink {
public:
    virtual ~SparkleSink() = default;
    virtual void emitSparkle(int x, int y, int size, int row, int tint) = 0;
    virtual void burstUpward(int x, int y, int size, int count, int oddTint, int evenTint) = 0;
};
