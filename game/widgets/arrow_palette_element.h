// The level editor's arrow palette: the 16 slots of a level's arrow toolbar, four
// direction tabs and seven colour swatches, with which the player fills the toolbar.
#pragma once

#include <cstdint>

#include "gui/gui_element.h"
#include "model/arrow_piece.h"

class ButtonElement;
class ImageElement;
struct Level;

inline constexpr int kPaletteSlots = 16;
inline constexpr int kPaletteTabs = 4;
inline constexpr int kPaletteSwatches = 7;

class ArrowPaletteElement : public GuiElement {
public:
    explicit ArrowPaletteElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    // Fills the slots from the level's arrows, in order; neither a direction nor a colour is chosen.
    void loadFromLevel(const Level& level);
    bool slotHoldsArrow(int slot) const { return pieces[slot].spriteElement != nullptr; }
    bool directionChosen() const { return selection >= 0; }
    bool colourChosen() const { return colourRow >= 0; }
    // A plain click on a slot places the chosen arrow only with both halves chosen.
    bool arrowChosen() const { return directionChosen() && colourChosen(); }

    // The toolbar being edited; a slot holds an arrow while its sprite field is its button.
    ArrowPiece pieces[kPaletteSlots];
    ButtonElement* slotButtons[kPaletteSlots] = {};
    ImageElement* directionTabs[kPaletteTabs] = {};
    ImageElement* colourSwatches[kPaletteSwatches] = {};
    int32_t selection = 0;  // the chosen direction, or negative with the no-direction flag
    static constexpr int kNoColour = -1;
    int colourRow = kNoColour;  // the chosen colour set - 1, or kNoColour

private:
    void clickSlot(int slot);
    void takeSelectionFrom(int slot, int tabRowStep);
    void setTabRows(int sourceY, ArgbColour tint = 0xFFFFFFFF);
    void drawSlotArrows(Renderer& r);
    void drawCursorArrow(Renderer& r);
    void drawHover(Renderer& r);
    int slotOfImage(const GuiElement* e) const;
    int indexIn(ImageElement* const* list, int count, const GuiElement* e) const;
};
