// Sparkles and bursts: a fixed pool of fixed-point particles drawn as tinted sprite cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/render_types.h"

class Renderer;
class Texture;

struct Particle {
    int32_t x, y;          // pixels x 512
    int32_t vx, vy;
    int32_t gravity;       // added to vy over time; positive is downwards
    int32_t drag;          // damping of both velocity components
    int32_t age;
    int32_t frameAndLife;  // high half: animation frame; low half: life (size in pixels x 16 at birth)
    int32_t rowAndTint;    // high half: texel row of the sheet cell; low half: tint index
};

class ParticleSystem {
public:
    // The sheet holds frameCount cells along x; frameBits 1, 2, 4, 8 or 16 animate the low
    // frame bits under the mask 0, 1, 3, 7 or 15 (any other value animates nothing).
    // A tint index past the table (an arrow's colour set from a bank file is any byte) draws
    // white.
    template <size_t TintCount>
    ParticleSystem(int capacity, Texture* sheet, const ArgbColour (&tints)[TintCount], int sheetWidth,
                   int sheetHeight, int cellWidth, int cellHeight, int firstCell, int frameCount, int frameBits)
        : ParticleSystem(capacity, sheet, tints, static_cast<int>(TintCount), cellWidth, cellHeight, frameCount,
                         frameBits) {
        static_cast<void>(sheetWidth), static_cast<void>(sheetHeight), static_cast<void>(firstCell);
    }

    // count particles around (x, y), flying outwards, tinted oddTint and evenTint by turns
    // (each tint: texel row in the high half, tint index in the low half).
    void burst(int x, int y, int size, int count, int oddTint, int evenTint);
    // The same, flung mostly upwards and falling back under a stronger gravity.
    void burstUpward(int x, int y, int size, int count, int oddTint, int evenTint);
    // One slowly rising particle from cell row group row / 4.
    void emitSparkle(int x, int y, int size, int row, int tint);
    // t: elapsed milliseconds x 600. Which particles live, and in which slots, follows at
    // once; everything else (age, life, motion, animation frame) waits until a particle is
    // read or drawn, since most die unseen by any frame. A particle's death is worked out
    // when it is born or the step length changes, so an update without deaths touches none.
    void update(int t);
    void render(Renderer* renderer);
    // The last live particle takes the slot.
    void removeAt(int index);
    void clear() { count_ = 0; }

    int count() const { return count_; }
    int capacity() const { return static_cast<int>(particles_.size()); }
    // The particle as of the last update.
    const Particle& at(int index) {
        catchUp();
        return particles_[index];
    }

private:
    void emit(int x, int y, int size, int count, int oddTint, int evenTint, int jyOffset, int gravity);
    bool add(const Particle& p);
    // Moves every live particle through the updates it has not yet moved in.
    void catchUp();
    // Moves the particle in slot i through the updates after the one it has moved to, up to
    // update (all of which it lives through).
    void moveTo(int i, int64_t update);

    // Per slot: the update its particle has moved to, and the update at which it must be
    // looked at again: it dies there, or (diesWhenDue false) it is judged there by the rule.
    struct SlotClock {
        int64_t movedTo;
        int64_t due;
        bool diesWhenDue;
    };
    SlotClock clockOf(const Particle& p) const;
    // The slow judgement, where an age could wrap before the particle dies or the step is
    // negative: the particle's next update by the rule; false when it dies there.
    bool livesThroughDueUpdate(int i);

    ParticleSystem(int capacity, Texture* sheet, const ArgbColour* tints, int tintCount, int cellWidth, int cellHeight,
                   int frameCount, int frameBits);

    Texture* sheet_;
    const ArgbColour* tints_;
    int tintCount_;
    int count_ = 0;
    std::vector<Particle> particles_;  // sized once; the live ones packed at the front
    std::vector<SlotClock> clocks_;    // per slot
    int64_t updates_ = 0;
    int64_t nextDue_ = INT64_MAX;      // the earliest due update of the slots
    int step_ = 0;                     // the t of every update not yet moved in
    int cellWidth_;
    int cellHeight_;
    int frameCount_;
    int frameMask_;
};
