// Particles: one burst particle followed step by step, the emitters' draws, a full pool,
// removal during the update, and the sprites drawn.
#include <gtest/gtest.h>

#include <vector>

#include "core/crt_random.h"
#include "game/effects/particle_system.h"
#include "render/recording/recording_renderer.h"

namespace {
const ArgbColour kTints[4] = {0xFF000000, 0xFF112233, 0xFF445566, 0xFF778899};
Texture* const kSheet = reinterpret_cast<Texture*>(0x1000);  // only passed through

// The game's system: 128 particles, 32 x 32 cells on a 128 x 256 sheet, 28 frames, frame bits 4.
ParticleSystem gameSystem(int capacity = 128) { return ParticleSystem(capacity, kSheet, kTints, 128, 256, 32, 32, 0, 28, 4); }
}  // namespace

TEST(ParticleSystem, ABurstParticleStepByStepAtSixteenMilliseconds) {
    // With the generator's first draws 41 and 18467: jx = 41 - 2047 = -2006 and
    // jy = (18467 & 0xFFF) - 2047 = 36, so x = 100 * 512 - 2006, vx = -8024, vy = 144.
    crtSrand(1);
    ParticleSystem s = gameSystem();
    s.burst(100, 50, 16, 1, 1, 2);
    ASSERT_EQ(s.count(), 1);
    const Particle& p = s.at(0);
    EXPECT_EQ(p.x, 49194);
    EXPECT_EQ(p.y, 25636);
    EXPECT_EQ(p.vx, -8024);
    EXPECT_EQ(p.vy, 144);
    EXPECT_EQ(p.frameAndLife, 256);
    EXPECT_EQ(p.rowAndTint, 2);  // particle 0 is even
    // Step 1: vx += (9600 * (16384 * 8024 >> 17 = 1003)) >> 16 = 146; vy += (9600 * (128 - 18)) >> 16 = 16;
    // x += (-7878 * 9600) >> 16 = -1155; y += (160 * 9600) >> 16 = 23. Steps 2 and 3 likewise.
    const struct {
        int vx, vy, x, y;
    } steps[] = {{-7878, 160, 48039, 25659}, {-7734, 175, 46906, 25684}, {-7593, 190, 45793, 25711}};
    for (const auto& e : steps) {
        s.update(9600);
        const Particle& moved = s.at(0);  // the motion is brought up to date when read
        EXPECT_EQ(moved.vx, e.vx);
        EXPECT_EQ(moved.vy, e.vy);
        EXPECT_EQ(moved.x, e.x);
        EXPECT_EQ(moved.y, e.y);
    }
    // Age 37 a step; the frame is 4 * age >> 9 under mask 3; past age 256 the life loses
    // (2 * 9600) >> 12 = 4 a step.
    const struct {
        int age, frame, life;
    } later[] = {{148, 1, 256}, {185, 1, 256}, {222, 1, 256}, {259, 2, 252}, {296, 2, 248}, {518, 0, 224}};
    int steps_done = 3;
    for (const auto& e : later) {
        while (s.at(0).age < e.age) s.update(9600), ++steps_done;
        SCOPED_TRACE(steps_done);
        EXPECT_EQ(p.age, e.age);
        EXPECT_EQ(p.frameAndLife >> 16, e.frame);
        EXPECT_EQ(p.frameAndLife & 0xFFFF, e.life);
    }
}

TEST(ParticleSystem, EmittersDrawTheGeneratorInTheirOrder) {
    // Seed 1 draws 41, 18467, 6334, 26500.
    crtSrand(1);
    ParticleSystem s = gameSystem();
    s.burst(0, 0, 1, 2, 0x10003, 0x20001);
    EXPECT_EQ(s.at(0).vx, 4 * -2006);
    EXPECT_EQ(s.at(0).vy, 4 * 36);
    EXPECT_EQ(s.at(1).vx, 4 * ((6334 & 0xFFF) - 2047));
    EXPECT_EQ(s.at(1).vy, 4 * ((26500 & 0xFFF) - 2047));
    EXPECT_EQ(s.at(0).rowAndTint, 0x20001);
    EXPECT_EQ(s.at(1).rowAndTint, 0x10003);
    EXPECT_EQ(s.at(1).gravity, 128);

    crtSrand(1);
    s.clear();
    s.burstUpward(0, 0, 1, 1, 0, 0);
    EXPECT_EQ(s.at(0).vy, 4 * (2083 - 3071));
    EXPECT_EQ(s.at(0).gravity, 1600);

    crtSrand(1);
    s.clear();
    s.emitSparkle(10, 20, 8, 4, 3);
    const Particle& p = s.at(0);
    EXPECT_EQ(p.x, 10 * 512);
    EXPECT_EQ(p.y, 20 * 512);
    EXPECT_EQ(p.vx, 41 * 4 - 512);
    EXPECT_EQ(p.vy, (18467 & 0xFF) * 4 - 512);
    EXPECT_EQ(p.gravity, -256);
    EXPECT_EQ(p.drag, 256);
    EXPECT_EQ(p.frameAndLife, 128);
    EXPECT_EQ(p.rowAndTint, (32 << 16) | 3);
    s.emitSparkle(0, 0, 8, 3, 1);
    EXPECT_EQ(s.at(1).rowAndTint, 1);  // row 3 is texel row 0

    // Far-off positions wrap as 32-bit arithmetic does rather than overflow.
    crtSrand(1);
    s.clear();
    s.burst(-1, 5000000, 1, 1, 0, 0);
    EXPECT_EQ(s.at(0).x, int32_t(uint32_t(0xFFFFFF) << 9) - 2006);
    EXPECT_EQ(s.at(0).y, int32_t(uint32_t(5000000) << 9) + 36);
}

TEST(ParticleSystem, AFullPoolDropsWhatDoesNotFit) {
    ParticleSystem s = gameSystem();
    s.burst(0, 0, 4, 120, 1, 1);
    s.burst(0, 0, 4, 12, 2, 2);
    EXPECT_EQ(s.count(), 128);
    EXPECT_EQ(s.at(127).rowAndTint, 2);
    const int before = s.at(0).x;
    s.emitSparkle(1, 1, 4, 0, 3);
    s.burstUpward(1, 1, 4, 5, 3, 3);
    EXPECT_EQ(s.count(), 128);
    EXPECT_EQ(s.at(0).x, before);  // nothing replaced
}

TEST(ParticleSystem, DeadParticlesAreReplacedByTheLastWhichMovesInTheSamePass) {
    ParticleSystem s = gameSystem();
    s.emitSparkle(0, 0, 0, 0, 1);   // size 0: dies at its first update
    s.emitSparkle(0, 0, 16, 0, 2);
    s.emitSparkle(0, 0, 16, 0, 3);
    s.update(9600);
    ASSERT_EQ(s.count(), 2);
    EXPECT_EQ(s.at(0).rowAndTint, 3);  // the last one, moved into slot 0 ...
    EXPECT_EQ(s.at(0).age, 37);        // ... and updated there
    EXPECT_EQ(s.at(1).age, 37);
    s.removeAt(1);
    s.removeAt(0);
    EXPECT_EQ(s.count(), 0);
}

TEST(ParticleSystem, ALifeRunningOutDiesInsteadOfWrapping) {
    ParticleSystem s = gameSystem();
    s.emitSparkle(0, 0, 1, 0, 1);  // life 16, gone four steps after the age passes 256
    int steps = 0;
    while (s.count() > 0 && steps < 100) s.update(9600), ++steps;
    EXPECT_EQ(steps, 10);  // the seventh step (age 259) takes the first 4, the tenth the last
    s.emitSparkle(0, 0, 1, 0, 1);
    s.update(600 * 16 * 1000);  // one enormous step: the life falls far below 0
    EXPECT_EQ(s.count(), 0);
}

TEST(ParticleSystem, RenderDrawsEachParticleAsATintedCell) {
    ParticleSystem s = gameSystem();
    s.emitSparkle(100, 60, 16, 4, 2);
    s.emitSparkle(7, 9, 3, 0, 1);
    RecordingRenderer r;
    s.render(&r);
    const auto calls = r.callsOf("drawSpriteTinted");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].texture, kSheet);
    EXPECT_EQ(calls[0].colours[0], kTints[2]);
    EXPECT_EQ(calls[0].args, (std::vector<float>{100, 60, 116, 76, 0, 32, 32, 64}));
    EXPECT_EQ(calls[1].args, (std::vector<float>{7, 9, 10, 12, 0, 0, 32, 32}));
    // The frame cycles 0..3 under the mask; a frame beyond the drawn cells is skipped.
    for (int step = 0; step < 4; ++step) s.update(9600);
    r.clearCalls();
    s.render(&r);
    EXPECT_EQ(r.callsOf("drawSpriteTinted")[0].args[4], 32.0f);
}

TEST(ParticleSystem, ATintPastTheTableDrawsWhiteInsteadOfReadingBeyondIt) {
    ParticleSystem s = gameSystem();
    s.burst(50, 50, 16, 2, 200, 4);  // 200: an arrow's colour set from a bank file
    RecordingRenderer r;
    s.render(&r);
    const auto calls = r.callsOf("drawSpriteTinted");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].colours[0], 0xFFFFFFFFu);  // the past-the-table tint
    EXPECT_EQ(calls[1].colours[0], 0xFFFFFFFFu);  // 4: one past this four-colour table
}

// A system reads its particles' motion late; read only now and then, with particles dying
// and moving slots on the way and a change of step length, it must hold what one read after
// every update holds.
TEST(ParticleSystem, ParticlesReadNowAndThenMatchParticlesReadEveryUpdate) {
    const auto run = [](bool readEveryUpdate) {
        crtSrand(3);
        ParticleSystem s = gameSystem();
        std::vector<std::vector<int32_t>> seen;
        for (int update = 1; update <= 240; ++update) {
            if (update % 20 == 1) s.burst(200, 100, 4 + update / 8, 6, 1, 2), s.emitSparkle(50, 60, 2, 4, 3);
            s.update(update > 120 && update <= 150 ? 4800 : 9600);
            if (!readEveryUpdate && update % 37 != 0) continue;
            std::vector<int32_t> fields;
            for (int i = 0; i < s.count(); ++i) {
                const Particle& p = s.at(i);
                fields.insert(fields.end(), {p.x, p.y, p.vx, p.vy, p.age, p.frameAndLife, p.rowAndTint});
            }
            if (update % 37 == 0) seen.push_back(fields);
        }
        return seen;
    };
    const auto everyUpdate = run(true), nowAndThen = run(false);
    ASSERT_EQ(nowAndThen.size(), 6u);
    EXPECT_EQ(everyUpdate, nowAndThen);
}

// Which particles live, and in which slots, is worked out ahead from the age and life; it must
// follow the rule applied update by update (age, fading past 256, death at no life, the last
// particle moving into a freed slot) through step lengths that fade fast, slowly, not at all,
// and backwards.
TEST(ParticleSystem, DeathsWorkedOutAheadMatchTheRuleAppliedEveryUpdate) {
    struct Model {
        int32_t age, life, tint;
    };
    crtSrand(5);
    ParticleSystem s = gameSystem();
    std::vector<Model> model;
    const auto emitted = [&](int before) {
        for (int i = before; i < s.count(); ++i)
            model.push_back({0, s.at(i).frameAndLife & 0xFFFF, s.at(i).rowAndTint});
    };
    const struct {
        int updates, t;
    } phases[] = {{40, 9600}, {30, 1200}, {25, 48000}, {6, -9600}, {20, 9600}, {30, 600 * 16 * 1000}};
    int tint = 0;
    for (const auto& phase : phases) {
        for (int u = 0; u < phase.updates; ++u) {
            const int before = s.count();
            if (u % 5 == 0) s.emitSparkle(10, 10, (u * 7) % 40, 0, ++tint);  // size 0 now and then: no life
            if (u % 9 == 0) s.burst(20, 20, 1 + u, 3, tint + 1, tint + 2), tint += 2;
            emitted(before);
            s.update(phase.t);
            for (size_t i = 0; i < model.size();) {
                Model& m = model[i];
                m.age = static_cast<int32_t>(static_cast<uint32_t>(m.age) + static_cast<uint32_t>(phase.t >> 8));
                int64_t life = m.life;
                if (m.age > 256) life -= (2 * int64_t{phase.t}) >> 12;
                if (life > 0) {
                    m.life = static_cast<int32_t>(life & 0xFFFF);
                    ++i;
                    continue;
                }
                model[i] = model.back();
                model.pop_back();
            }
            ASSERT_EQ(s.count(), static_cast<int>(model.size())) << "step " << phase.t << ", update " << u;
            for (int i = 0; i < s.count(); ++i) {
                const Particle& p = s.at(i);
                ASSERT_EQ(p.rowAndTint, model[i].tint) << i;
                ASSERT_EQ(p.age, model[i].age) << i;
                ASSERT_EQ(p.frameAndLife & 0xFFFF, model[i].life) << i;
            }
        }
    }
}
