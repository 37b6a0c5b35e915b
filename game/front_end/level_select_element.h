// The career's level select: one built-in bank at a time as a strip of level entries joined
// by connectors, bank buttons, selection by click and Left/Right, and the selected level's
// details beside it.
#pragma once

#include "gui/gui_element.h"

class ImageElement;
class LevelPreviewElement;
struct LevelBank;

inline constexpr int kLevelSelectEntries = 10;

extern int gLevelSelectPulseTimerMs;  // 0..999 once running
extern float gLevelSelectPulse;       // triangle wave 0..1 over a second

class LevelSelectElement : public GuiElement {
public:
    explicit LevelSelectElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    bool bound() const;  // every element it works on was found
    void refreshBank();
    void showSelectedLevel();
    void select(int bank, int level);
    bool stepToNextUnlocked();    // the next unlocked level after this one, never bank 0 level 0
    bool stepToNextUnfinished();  // the next unlocked level not yet completed

    GuiElement* previousBankButton = nullptr;
    GuiElement* nextBankButton = nullptr;
    GuiElement* entryStrip = nullptr;
    GuiElement* entries[kLevelSelectEntries] = {};
    ImageElement* connectors[kLevelSelectEntries - 1] = {};
    LevelPreviewElement* preview = nullptr;
    int bankIndex = 0;
    int selectedLevel = 0;

private:
    LevelBank* currentBank() const;  // null when the bank index names no bank
    int shownLevelCount() const;     // the bank's levels, at most the entries there are
    bool walk(bool unfinishedOnly);
    void changeBank(int step);
    bool hitIs(const GuiElement* hit, const GuiElement* button) const;
};
