// The timed mode's results sheet: a staged reveal of the cars delivered per kind with
// counting-up numbers and rank letters, the level time, the final rank with its bonus added
// to the run's score, and a rotating line of statistics.
#pragma once

#include "gui/gui_element.h"
#include "model/run_statistics.h"

struct PlaySession;

inline constexpr int kResultsLines = 10;
inline constexpr int kResultsLineLength = 128;

class ResultsPanelElement : public GuiElement {
public:
    explicit ResultsPanelElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    // nowMs: the game clock's reading, which stops the session's level clock.
    void show(PlaySession* session, bool isFinal, bool isTutorial, int nowMs);
    // Adds a bonus not yet added to the run's score (a player who goes on before the reveal
    // keeps it).
    void settleBonus();
    // Forgets it: the game it was earned in is being left.
    void dropBonus();

    PlaySession* playSession = nullptr;
    RunStatistics shown;  // reset by show
    uint32_t stageBits = 0;
    int stageCount = 0;
    int stageClockMs = 0;
    int tickTimerMs = 0;
    int steps[7] = {};
    int lineIndex = 0;
    int lineCount = 0;
    char lines[kResultsLines][kResultsLineLength] = {};
    int lineTimerMs = 0;
    int pulseTimerMs = -1;
    bool isFinal = false;
    int bonusPoints = 0;

private:
    const RunStatistics& source() const;
    void countKind(int32_t& delivered, int32_t& missed, int32_t targetDelivered, int32_t targetMissed,
                   int deliveredStep, int missedStep, int countId, int percentId, int groupId);
    void tick();
};
