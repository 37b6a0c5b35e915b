// The bank screen's 5 x 5 grid of level slots over two banks switched by tabs, with the
// selection moved by clicks and arrow keys and the selected level's details beside it.
#pragma once

#include "gui/gui_element.h"

class LevelPreviewElement;
class RatingPipsElement;
class TextElement;
struct LevelBank;

inline constexpr int kBankSlots = 25;

class BankSlotGridElement : public GuiElement {
public:
    BankSlotGridElement(const Rect& r, GuiElement* const* slotElements, LevelPreviewElement* preview);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    void setBanks(LevelBank* a, LevelBank* b);
    void refreshGrid();
    void refreshSelection();
    LevelBank* shownBank() const { return banks[mode]; }
    int shownSlot() const { return selected[mode]; }

    LevelPreviewElement* preview;
    RatingPipsElement* pips = nullptr;
    GuiElement* slots[kBankSlots] = {};
    LevelBank* banks[2] = {};
    int mode = 0;
    int selected[2] = {};
    TextElement* nameText = nullptr;
    TextElement* noteText = nullptr;

private:
    void rememberSelection();
    void moveSelection(uint8_t key);
};
