// Particle emitters, the fixed-point motion step and the sprite drawing.
#include "game/effects/particle_system.h"

#include <algorithm>

#include "core/crt_random.h"
#include "render/renderer.h"

namespace {
constexpr int kFrameSpeed = 4;
constexpr int kFadeRate = 2;
constexpr int kFadeAge = 256;  // particles older than this shrink

int frameMaskOf(int frameBits) {
    switch (frameBits) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 3;
    case 8: return 7;
    case 16: return 15;
    default: return 0;
    }
}

// A pixel position in the 9-fraction-bit form, wrapped as 32-bit arithmetic wraps, so that
// positions far off the board give a defined (if useless) value instead of an overflow.
int32_t fixedPosition(int pixels, int jitter) {
    return static_cast<int32_t>(((static_cast<uint32_t>(pixels) & 0xFFFFFFu) << 9) + static_cast<uint32_t>(jitter));
}

// The step's products can exceed 32 bits only for absurd steps; they are worked in 64 bits
// and stored back wrapped.
int32_t wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint64_t>(value)); }

constexpr ArgbColour kUntinted = 0xFFFFFFFF;

int highHalf(int32_t packed) { return static_cast<int16_t>(static_cast<uint32_t>(packed) >> 16); }
}  // namespace

ParticleSystem::ParticleSystem(int capacity, Texture* sheet, const ArgbColour* tints, int tintCount, int cellWidth,
                               int cellHeight, int frameCount, int frameBits)
    : sheet_(sheet),
      tints_(tints),
      tintCount_(tintCount),
      particles_(capacity > 0 ? capacity : 0),
      clocks_(particles_.size()),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      frameCount_(frameCount),
      frameMask_(frameMaskOf(frameBits)) {}

bool ParticleSystem::add(const Particle& p) {
    if (count_ >= capacity()) return false;
    clocks_[count_] = clockOf(p);
    nextDue_ = std::min(nextDue_, clocks_[count_].due);
    particles_[count_++] = p;
    return true;
}

void ParticleSystem::emit(int x, int y, int size, int count, int oddTint, int evenTint, int jyOffset,
                          int gravity) {
    for (int i = 0; i < count && count_ < capacity(); ++i) {
        const int jx = (crtRand() & 0xFFF) - 2047;
        const int jy = (crtRand() & 0xFFF) - jyOffset;
        add(Particle{fixedPosition(x, jx), fixedPosition(y, jy), jx * 4, jy * 4, gravity, 16384, 0,
                     wrap(int64_t{size} * 16), (i & 1) ? oddTint : evenTint});
    }
}

void ParticleSystem::burst(int x, int y, int size, int count, int oddTint, int evenTint) {
    emit(x, y, size, count, oddTint, evenTint, 2047, 128);
}

void ParticleSystem::burstUpward(int x, int y, int size, int count, int oddTint, int evenTint) {
    emit(x, y, size, count, oddTint, evenTint, 3071, 1600);
}

void ParticleSystem::emitSparkle(int x, int y, int size, int row, int tint) {
    if (count_ >= capacity()) return;
    const int vx = (crtRand() & 0xFF) * 4 - 512;
    const int vy = (crtRand() & 0xFF) * 4 - 512;
    add(Particle{fixedPosition(x, 0), fixedPosition(y, 0), vx, vy, -256, 256, 0, wrap(int64_t{size} * 16),
                 wrap(int64_t{tint} | (int64_t{row / 4} << 21))});
}

// Each update adds step >> 8 to the age; once the age is past kFadeAge it also takes
// (kFadeRate * step) >> 12 from the life, and a life at 0 or below dies. So a particle dies at
// the first update past the fading start that brings its life to 0 (at once with no life).
ParticleSystem::SlotClock ParticleSystem::clockOf(const Particle& p) const {
    const int64_t step = step_, life = static_cast<uint32_t>(p.frameAndLife) & 0xFFFFu;
    const SlotClock judgedNext{updates_, updates_ + 1, false};
    if (step < 0) return judgedNext;  // a life that grows can wrap to 0
    if (life == 0) return {updates_, updates_ + 1, true};
    const int64_t grow = step >> 8, shrink = (kFadeRate * step) >> 12;
    const SlotClock never{updates_, INT64_MAX, true};
    if (shrink == 0 || (p.age <= kFadeAge && grow == 0)) return never;
    const int64_t firstFading = p.age > kFadeAge ? 1 : (kFadeAge - p.age) / grow + 1;
    const int64_t dying = firstFading + (life + shrink - 1) / shrink - 1;
    // An age wrapping past the 32 bits on the way would stop the fading for a while.
    if (p.age + dying * grow > INT32_MAX) return judgedNext;
    return {updates_, updates_ + dying, true};
}

void ParticleSystem::update(int t) {
    if (t != step_) {
        catchUp();
        step_ = t;
        nextDue_ = INT64_MAX;
        for (int i = 0; i < count_; ++i) {
            clocks_[i] = clockOf(particles_[i]);
            nextDue_ = std::min(nextDue_, clocks_[i].due);
        }
    }
    ++updates_;
    if (updates_ < nextDue_) return;
    nextDue_ = INT64_MAX;
    int i = 0;
    while (i < count_) {
        const SlotClock& c = clocks_[i];
        if (c.due <= updates_ && (c.diesWhenDue || !livesThroughDueUpdate(i))) {
            removeAt(i);  // the particle moved into this slot is looked at next
            continue;
        }
        nextDue_ = std::min(nextDue_, clocks_[i].due);
        ++i;
    }
}

bool ParticleSystem::livesThroughDueUpdate(int i) {
    moveTo(i, updates_ - 1);
    const Particle& p = particles_[i];
    const int64_t step = step_;
    const int32_t age = wrap(int64_t{p.age} + (step >> 8));
    // The life is judged before it is packed back into 16 bits, where a negative life would
    // wrap to a large one and never die.
    int64_t life = static_cast<uint32_t>(p.frameAndLife) & 0xFFFFu;
    if (age > kFadeAge) life -= (kFadeRate * step) >> 12;
    if (life <= 0) return false;
    moveTo(i, updates_);
    clocks_[i] = clockOf(particles_[i]);
    return true;
}

void ParticleSystem::moveTo(int i, int64_t update) {
    SlotClock& c = clocks_[i];
    const int64_t updates = update - c.movedTo;
    if (updates <= 0) return;
    c.movedTo = update;
    Particle& p = particles_[i];
    const int64_t step = step_, grow = step >> 8, shrink = (kFadeRate * step) >> 12;
    int32_t x = p.x, y = p.y, vx = p.vx, vy = p.vy, age = p.age;
    uint32_t life = static_cast<uint32_t>(p.frameAndLife) & 0xFFFFu;
    for (int64_t n = 0; n < updates; ++n) {
        age = wrap(age + grow);
        if (age > kFadeAge) life = static_cast<uint32_t>(life - shrink) & 0xFFFFu;
        vx = wrap(vx + ((step * (-(int64_t{p.drag} * vx) >> 17)) >> 16));
        vy = wrap(vy + ((step * (p.gravity - ((int64_t{p.drag} * vy) >> 17))) >> 16));
        x = wrap(x + ((int64_t{vx} * step) >> 16));
        y = wrap(y + ((int64_t{vy} * step) >> 16));
    }
    p.x = x, p.y = y, p.vx = vx, p.vy = vy, p.age = age;
    // The frame follows the age; the bits above the mask stay as they were.
    const int oldFrame = highHalf(p.frameAndLife);
    const int frame = (((kFrameSpeed * int64_t{age}) >> 9) & frameMask_) | (oldFrame & ~frameMask_);
    p.frameAndLife = static_cast<int32_t>((static_cast<uint32_t>(frame) << 16) + life);
}

void ParticleSystem::catchUp() {
    for (int i = 0; i < count_; ++i) moveTo(i, updates_);
}

void ParticleSystem::render(Renderer* renderer) {
    catchUp();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const int sourceX = cellWidth_ * highHalf(p.frameAndLife);
        if (sourceX < 0 || sourceX > 4 * frameCount_) continue;
        const int size = (p.frameAndLife >> 4) & 0xFF;
        const float left = static_cast<float>(p.x >> 9), top = static_cast<float>(p.y >> 9);
        const int sourceRow = highHalf(p.rowAndTint);
        const int tint = p.rowAndTint & 0xFFFF;
        const ArgbColour colour = tint < tintCount_ ? tints_[tint] : kUntinted;
        renderer->drawSpriteTinted(sheet_, colour, left, top, left + size, top + size, float(sourceX), float(sourceRow),
                                   float(sourceX + cellWidth_), float(sourceRow + cellHeight_));
    }
}

void ParticleSystem::removeAt(int index) {
    if (index < 0 || index >= count_) return;
    --count_;
    particles_[index] = particles_[count_];
    clocks_[index] = clocks_[count_];
}
