// The timed menu's high-score panel: one of the four tables at a time, its rows sliding in
// as the player switches difficulty with the previous and next buttons.
#pragma once

#include "gui/gui_element.h"

class HighScoreTable;

struct ScoreRowSlide {
    int startX = 0;
    int targetX = 0;
    int timeLeftMs = 0;
    int durationMs = 0;
    const HighScoreTable* table = nullptr;  // null until the first slide
};

inline constexpr int kScoreRows = 10;

class HighScorePanelElement : public GuiElement {
public:
    explicit HighScorePanelElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void drawSelf(Renderer& r) override;

    bool bound() const;
    void setDifficulty(int d);  // clamped to 1..4
    void slideTo(bool enterFromLeft);

    int difficulty = 1;
    GuiElement* previousButton = nullptr;
    GuiElement* nextButton = nullptr;
    GuiElement* titleText = nullptr;
    GuiElement* tableArea = nullptr;
    ScoreRowSlide leavingRows[kScoreRows];
    ScoreRowSlide arrivingRows[kScoreRows];

private:
    void step(int change, bool enterFromLeft);
    void drawRows(Renderer& r, const ScoreRowSlide* rows);
};
