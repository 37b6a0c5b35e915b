// The results sheet: filling it, the half-second stages, the count-ups and the final pulse.
#include "game/front_end/results_panel_element.h"

#include <algorithm>
#include <cstdio>

#include "game/front_end/rank_letter.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/scaling_group_element.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"
#include "model/play_session.h"

namespace {
constexpr int kTitle = 358, kContinueLabel = 420, kTimeLabel = 389, kRankLabel = 396;
constexpr int kOrdinaryLabel = 359, kEmergencyLabel = 368, kBonusLabel = 377, kTimeRowLabel = 386;
constexpr int kOrdinaryCount = 362, kOrdinaryPercent = 363, kEmergencyCount = 371, kEmergencyPercent = 372;
constexpr int kBonusCount = 380, kBonusPercent = 381;
constexpr int kOrdinaryLetter = 367, kEmergencyLetter = 376, kBonusLetter = 385;
constexpr int kOrdinaryGroup = 365, kEmergencyGroup = 374, kBonusGroup = 383;
constexpr int kTimeText = 388, kLineGroup = 393, kLineText = 394, kRankGroup = 395, kRankScaler = 397;
constexpr int kRankLetter = 398, kBonusText = 401, kNextRow = 399, kContinueRow = 410;
// Hidden again at each show so that every part of the sheet appears in turn. kEmptied holds the
// counts and texts cleared along with them.
constexpr int kHidden[] = {359, 365, 368, 374, 377, 383, 386, 390, 393, 395, 399, 410};
constexpr int kEmptied[] = {362, 363, 371, 372, 380, 381, 388, 394};
// A new stage bit comes every 500 ms and a count-up tick every 100 ms. The extra lines change
// every 2 s, and the rank pulses for 1 s.
constexpr int kStageMs = 500, kTickMs = 100, kLinePeriodMs = 2000, kPulseMs = 1000;
enum Step { Delivered, Missed, BonusDelivered, BonusMissed, EmergencyDelivered, EmergencyMissed, Time };
// Bit 10 is set once the stage clock passes 5.5 s.
constexpr int kLineStage = 10;


void setText(int id, const char* text) {
    if (TextElement* t = findTextElement(id)) t->setText(text, true);
}

void setVisible(int id, bool visible) {
    if (GuiElement* e = findGuiElement(id)) {
        if (visible) e->flags |= ElementFlag::Visible;
        else e->flags &= ~ElementFlag::Visible;
    }
}

bool isVisible(int id) {
    const GuiElement* e = findGuiElement(id);
    return e && (e->flags & ElementFlag::Visible);
}

// About a tenth of the total per tick, at least 1: a total of 37 counts 0, 3, … 36, 37 in 13
// ticks.
int stepOf(int total) { return std::max(1, total / 10); }
}  // namespace

ResultsPanelElement::ResultsPanelElement(const Rect& r) : GuiElement(r) {
    flags &= ~ElementFlag::Enabled;
    shown.reset();
}

int ResultsPanelElement::typeCode() const { return GameElementType::ResultsPanel; }

GuiElement* ResultsPanelElement::clone() const { return new ResultsPanelElement(rect); }

// A final sheet shows the run's totals; any other sheet shows the level just played.
const RunStatistics& ResultsPanelElement::source() const {
    return isFinal ? playSession->totals : playSession->levelStats;
}

void ResultsPanelElement::show(PlaySession* session, bool final, bool isTutorial, int nowMs) {
    isFinal = final;
    // The clock stops and the level joins the totals before source() is read, so a final sheet
    // counts this level too.
    session->stopLevelClock(nowMs);
    session->addLevelToTotals();
    session->levelStats.score = 0;
    playSession = session;
    shown.reset();
    const RunStatistics& s = source();
    // Each missed step is a tenth of that kind's whole, so the misses also finish within about ten
    // ticks.
    steps[Delivered] = stepOf(s.delivered);
    steps[Missed] = stepOf(s.delivered + s.misdelivered);
    steps[BonusDelivered] = stepOf(s.bonusDelivered);
    steps[BonusMissed] = stepOf(s.bonusDelivered + s.bonusMisdelivered);
    steps[EmergencyDelivered] = stepOf(s.emergencyDelivered);
    steps[EmergencyMissed] = stepOf(s.emergencyDelivered + s.emergencyMisdelivered);
    steps[Time] = stepOf(s.timeMs);

    // −1 means the pulse has not begun; update only counts it down while it is above 0.
    pulseTimerMs = -1;
    for (int id : kHidden) setVisible(id, false);
    if (TextElement* letter = findTextElement(kRankLetter)) letter->textFlags |= TextFlag::FitScale;
    if (GuiElement* g = findGuiElement(kRankScaler); g && g->typeCode() == GuiElementType::ScalingGroup)
        static_cast<ScalingGroupElement*>(g)->groupScale = 1.0f;
    for (int id : kEmptied) setText(id, "");

    // rankLetter adds each graded kind's points and finalRank averages them, so A, B and C give 12
    // points over 3 kinds. A kind with no cars shows "-" and is not counted.
    int points = 0, graded = 0;
    setText(kOrdinaryLetter, rankLetter(s.delivered, s.delivered + s.misdelivered, &points, &graded));
    setText(kEmergencyLetter,
            rankLetter(s.emergencyDelivered, s.emergencyDelivered + s.emergencyMisdelivered, &points, &graded));
    setText(kBonusLetter, rankLetter(s.bonusDelivered, s.bonusDelivered + s.bonusMisdelivered, &points, &graded));
    const FinalRank rank = finalRank(points, graded);
    // The bonus is the rank's bonus times the difficulty: rank B (4000) at difficulty 2 gives
    // 8000. It joins the totals only through settleBonus.
    bonusPoints = session->difficulty * rank.bonus;
    char text[64];
    std::snprintf(text, sizeof text, "%d", bonusPoints);
    setText(kBonusText, text);
    setText(kRankLetter, rank.letter);

    GuiElement* title = findGuiElement(kTitle);
    if (title && title->typeCode() == GuiElementType::WobbleText) static_cast<WobbleTextElement*>(title)->alwaysWobble = true;
    if (isFinal) {
        setText(kTitle, isTutorial ? "TUTORIAL FAILED!" : "GAME OVER! - Final Ranking");
        setText(kContinueLabel, "Exit");
        setText(kTimeLabel, "Total Time:");
        setText(kRankLabel, "Final Rank:");
    } else {
        // levelNumber counts from 0.
        std::snprintf(text, sizeof text, "Level %d Complete!", session->levelNumber + 1);
        setText(kTitle, isTutorial ? "Tutorial Complete!" : text);
        setText(kContinueLabel, "Next Level");
        setText(kTimeLabel, "Level Time:");
        setText(kRankLabel, "Level Rank:");
    }

    // The stage and tick clocks restart, so the reveal runs again from the start on every show.
    tickTimerMs = stageCount = stageClockMs = lineIndex = 0;
    stageBits = 0;
    lineTimerMs = kLinePeriodMs;
    std::snprintf(lines[0], kResultsLineLength, "Arrows Placed: %d", s.arrowsPlaced);
    std::snprintf(lines[1], kResultsLineLength, "Gridlocks: %d", s.gridlocks);
    lineCount = 2;
    setText(kLineText, lines[0]);
}

// Zeroing afterwards makes a second call add nothing, and dropBonus discards the bonus without
// adding it.
void ResultsPanelElement::settleBonus() {
    if (playSession && bonusPoints > 0) playSession->totals.score += bonusPoints;
    bonusPoints = 0;
}

void ResultsPanelElement::dropBonus() { bonusPoints = 0; }

void ResultsPanelElement::countKind(int32_t& delivered, int32_t& missed, int32_t targetDelivered,
                                    int32_t targetMissed, int deliveredStep, int missedStep, int countId,
                                    int percentId, int groupId) {
    // Only deliveries play the typing sound; misses count up silently beside them.
    if (delivered < targetDelivered) {
        playTypingSound();
        delivered = std::min(delivered + deliveredStep, targetDelivered);
    }
    if (missed < targetMissed) missed = std::min(missed + missedStep, targetMissed);
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", delivered, delivered + missed);
    setText(countId, text);
    const int total = targetDelivered + targetMissed;
    // The share is taken of the final total and truncated: 2 delivered of 3 shows 66 %.
    std::snprintf(text, sizeof text, "= %d %%", total > 0 ? int(float(delivered) / float(total) * 100.0f) : 0);
    setText(percentId, text);
    // A kind with no cars of that sort is complete on its first tick.
    if (delivered == targetDelivered && missed == targetMissed) setVisible(groupId, true);
}

void ResultsPanelElement::tick() {
    const RunStatistics& s = source();
    // Bits stay set, so each tick re-runs every stage reached so far; finished count-ups then only
    // rewrite the same text.
    const auto stage = [this](int bit) { return (stageBits >> bit & 1u) != 0; };
    if (stage(2)) setVisible(kOrdinaryLabel, true);
    if (stage(3))
        countKind(shown.delivered, shown.misdelivered, s.delivered, s.misdelivered, steps[Delivered], steps[Missed],
                  kOrdinaryCount, kOrdinaryPercent, kOrdinaryGroup);
    if (stage(4)) setVisible(kEmergencyLabel, true);
    if (stage(5))
        countKind(shown.emergencyDelivered, shown.emergencyMisdelivered, s.emergencyDelivered, s.emergencyMisdelivered,
                  steps[EmergencyDelivered], steps[EmergencyMissed], kEmergencyCount, kEmergencyPercent,
                  kEmergencyGroup);
    if (stage(6)) setVisible(kBonusLabel, true);
    if (stage(7))
        countKind(shown.bonusDelivered, shown.bonusMisdelivered, s.bonusDelivered, s.bonusMisdelivered,
                  steps[BonusDelivered], steps[BonusMissed], kBonusCount, kBonusPercent, kBonusGroup);
    if (stage(8)) setVisible(kTimeRowLabel, true);
    if (stage(9)) {
        if (shown.timeMs < s.timeMs) {
            playTypingSound();
            shown.timeMs = std::min(shown.timeMs + steps[Time], s.timeMs);
        }
        char text[64];
        // For example, 125000 ms shows as "2 minutes 5 seconds".
        const int seconds = shown.timeMs / 1000;
        const int minutes = seconds / 60, rest = seconds % 60;
        std::snprintf(text, sizeof text, "%d minute%s %d second%s", minutes, minutes == 1 ? "" : "s", rest,
                      rest == 1 ? "" : "s");
        setText(kTimeText, text);
    }
    // The rank appears once all three kinds and the time have finished counting. The check on the
    // rank group's own visibility makes this run only once, so the bonus settles only once.
    if (!isVisible(kRankGroup) && isVisible(kOrdinaryGroup) && isVisible(kEmergencyGroup) && isVisible(kBonusGroup) &&
        shown.timeMs == s.timeMs) {
        settleBonus();
        setVisible(kRankGroup, true);
        pulseTimerMs = kPulseMs;
    }
}

void ResultsPanelElement::update(int ms) {
    if (!playSession) return;
    if (pulseTimerMs > 0) {
        pulseTimerMs -= ms;
        if (pulseTimerMs <= 0) {
            pulseTimerMs = 0;
            // When the pulse ends the continue row shows, and the next row shows only for a level
            // result.
            if (!isFinal) setVisible(kNextRow, true);
            setVisible(kContinueRow, true);
        }
    }
    // As the timer goes from 1000 to 0, p rises from 0 to 0.5 and falls back, so the scale goes 1
    // → 2 → 1; with 750 ms left it is 1.5. Before the pulse the timer is −1, and the rank group is
    // still hidden.
    float p = float(pulseTimerMs) * 0.001f;
    if (p > 0.5f) p = 1.0f - p;
    const float s = 2.0f * p + 1.0f;
    if (GuiElement* g = findGuiElement(kRankScaler); g && g->typeCode() == GuiElementType::ScalingGroup)
        static_cast<ScalingGroupElement*>(g)->groupScale = s;
    if (TextElement* letter = findTextElement(kRankLetter)) letter->scale = s;

    const RunStatistics& stats = source();
    // The extra lines start only once bit 10 is set and the time count-up is done, and then
    // alternate every 2 s.
    if ((stageBits >> kLineStage & 1u) && shown.timeMs == stats.timeMs) {
        setVisible(kLineGroup, true);
        lineTimerMs -= ms;
        if (lineTimerMs < 0) {
            lineTimerMs += kLinePeriodMs;
            if (++lineIndex >= lineCount) lineIndex = 0;
            setText(kLineText, lines[lineIndex]);
        }
    }
    // Capped at 32 so the shift stays within a 32-bit mask. At most one bit is set per update,
    // even when a long frame crosses several 500 ms boundaries.
    if (stageCount < 32) {
        const int before = stageClockMs / kStageMs;
        stageClockMs += ms;
        if (stageClockMs / kStageMs != before) stageBits |= 1u << stageCount++;
    }
    tickTimerMs -= ms;
    // The timer starts at 0, so the first update ticks at once. A frame longer than 100 ms still
    // ticks only once and leaves the timer negative, so the following updates tick too.
    if (tickTimerMs >= 0) return;
    tickTimerMs += kTickMs;
    tick();
}
