// The arrow palette: its layout, clicks on slots, tabs and swatches, and its drawing.
#include "game/widgets/arrow_palette_element.h"

#include <algorithm>

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {
// Index of the guiRect whose width and height size every slot button and its image.
constexpr int kSlotRect = 150;
// GUI image numbers: the shared button sheet, then the images for the slots' normal, hover and
// disabled states.
constexpr int kButtonImage = 7, kButtonNormalImage = 8, kButtonHoverImage = 9, kButtonDisabledImage = 10;
constexpr int kArrowImage = 11;
constexpr int kSwatchImage = 33;
constexpr int kFirstSwatchRect = 300;
constexpr int kArrowRowHeight = 32;  // rows of the arrow sheet, one per colour set
constexpr int kWhiteArrowRow = 6;
constexpr ArgbColour kUncolouredTab = 0xFF808080;  // white arrows greyed: the colour of no swatch
namespace GC = GameConstant;
}  // namespace

// Builds three rows of children: the slot buttons, the direction tabs and the colour swatches.
// Each row is centred by halving the width it leaves free.
ArrowPaletteElement::ArrowPaletteElement(const Rect& r) : GuiElement(r) {
    const int width = static_cast<int>(r.w);
    const int mask = gameConstant(GC::ColumnMask);
    Texture* buttonImage = guiImage(kButtonImage);

    const Rect slot = guiRect(kSlotRect);
    const int slotStep = static_cast<int>(slot.w + 2);
    // Centres eight slots per row. For example, a width of 400 and a slot width of 38 give
    // slotStep 40 and slotsX (400-320)>>1 = 40. The column comes from i & ColumnMask and the row
    // from i >> RowShift.
    const int slotsX = (width - 8 * slotStep) >> 1;
    for (int i = 0; i < kPaletteSlots; ++i) {
        const float x = float(slotsX + slotStep * (i & mask));
        // The row times the slot height plus a gap, offset by 20 and truncated to a whole pixel.
        const float y = float(static_cast<int>(float(i >> gameConstant(GC::RowShift)) *
                                                   (float(gameConstant(GC::Two)) + slot.h) + 20));
        auto* button = new ButtonElement(Rect{x, y, slot.w, slot.h});
        button->normal = {buttonImage, guiImage(kButtonNormalImage), nullptr};
        button->hover = {buttonImage, guiImage(kButtonHoverImage), nullptr};
        button->disabled = {buttonImage, guiImage(kButtonDisabledImage), nullptr};
        // Pressing shows the same images as the normal state.
        button->pressed = button->normal;
        // The image child, not the button, is what hit tests return; slotOfImage compares against
        // it.
        button->appendChild(new ImageElement(Rect{float(gameConstant(GC::Zero)), 0, slot.w, slot.h}, buttonImage, slot));
        slotButtons[i] = button;
        appendChild(button);
    }

    const int cell = gameConstant(GC::SpriteCell);
    const int tabsX = (width - gameConstant(GC::NibbleShift) * (cell + 2)) >> 1;
    for (int i = 0; i < kPaletteTabs; ++i) {
        const Rect at{float(tabsX + (cell + 2) * (i & mask)), float(gameConstant(GC::TabRowY) + 4), 32, float(cell)};
        // Tab i shows column i of the arrow sheet, one direction each. setTabRows later changes
        // only the row, that is, the colour.
        directionTabs[i] = new ImageElement(at, guiImage(kArrowImage), Rect{float(i * cell), 0, float(cell), 32});
        appendChild(directionTabs[i]);
    }

    const int swatchW = gameConstant(GC::SwatchWidth);
    // The swatch row is centred using ColumnMask times each swatch's width plus its 4-pixel gap.
    const int swatchesX = (width - mask * (swatchW + 4)) >> 1;
    const float swatchY = float(gameConstant(GC::SwatchRowY) + gameConstant(GC::QueueX) + 4);
    for (int i = 0; i < kPaletteSwatches; ++i) {
        const Rect at{float(swatchesX + (swatchW + 4) * (i & mask)), swatchY, float(swatchW), 24};
        // Each swatch shows its own rectangle, kFirstSwatchRect + i, of the swatch image.
        colourSwatches[i] = new ImageElement(at, guiImage(kSwatchImage), guiRect(kFirstSwatchRect + i));
        appendChild(colourSwatches[i]);
    }
}

int ArrowPaletteElement::typeCode() const { return GameElementType::ArrowPalette; }

GuiElement* ArrowPaletteElement::clone() const { return new ArrowPaletteElement(rect); }

// Every slot is reset first, so slots past the level's arrows, or whose arrow pointer is null, end
// up empty. The count is clamped to 0..16.
void ArrowPaletteElement::loadFromLevel(const Level& level) {
    const int arrows = std::clamp(level.arrowCount, 0, kPaletteSlots);
    for (int i = 0; i < kPaletteSlots; ++i) {
        pieces[i] = ArrowPiece();
        if (i < arrows && level.arrows[i]) {
            // Copies only the LevelObjectHeader part of the level's arrow into the piece. The
            // colour set is copied separately on the next line.
            static_cast<LevelObjectHeader&>(pieces[i]) = *level.arrows[i];
            pieces[i].colourSet = level.arrows[i]->colourSet;
            // Setting the sprite field is what marks the slot as holding an arrow.
            pieces[i].spriteElement = slotButtons[i];
        }
    }
    // Starts with neither direction nor colour chosen, so a plain click on a slot places nothing.
    selection = gameConstant(GC::NoDirection);
    colourRow = kNoColour;
    setTabRows(kWhiteArrowRow * kArrowRowHeight, kUncolouredTab);  // until a colour is chosen
}

// ---- update

void ArrowPaletteElement::update(int ms) {
    GuiElement::update(ms);
    // A right click is consumed and ORs the no-direction flag into selection. This clears only the
    // direction; the colour stays chosen.
    if (gInput->pressedButtons & MouseButton::Right) {
        gInput->pressedButtons &= ~MouseButton::Right;
        selection |= gameConstant(GC::NoDirection);
    }
    // Only left presses go on to the hit tests below.
    if (!(gInput->pressedButtons & MouseButton::Left)) return;

    GuiElement* hit = elementUnderMouse(this);
    if (!hit) return;
    const int cell = gameConstant(GC::SpriteCell);
    // Slots are tested first, then swatches, then tabs; each match consumes the press so no other
    // element acts on it.
    if (const int slot = slotOfImage(hit); slot >= 0) {
        playClickSound();
        takeLeftPress();
        clickSlot(slot);
    } else if (const int swatch = indexIn(colourSwatches, kPaletteSwatches, hit); swatch >= 0) {
        playClickSound();
        colourRow = swatch;  // the direction, chosen or not, stays as it is
        // The tabs switch to the swatch's row of the arrow sheet and lose their grey tint, since
        // the default tint is white.
        setTabRows(cell * swatch);
        takeLeftPress();
    } else if (const int tab = indexIn(directionTabs, kPaletteTabs, hit); tab >= 0) {
        playClickSound();
        selection = tab;
        takeLeftPress();
    }
}

// With Ctrl, the slot's arrow is taken as the choice and the slot is emptied. With Shift, the slot
// is only emptied. A plain click with an incomplete choice copies the slot's arrow as the choice
// and leaves the slot as it is. A plain click with a full choice writes that arrow into the slot.
void ArrowPaletteElement::clickSlot(int slot) {
    ArrowPiece& piece = pieces[slot];
    if (gInput->heldKeys & HeldKey::Ctrl) {
        // Take the arrow up into the cursor.
        if (slotHoldsArrow(slot)) {
            takeSelectionFrom(slot, gameConstant(GC::SpriteCell));
            piece.spriteElement = nullptr;
        }
    } else if (gInput->heldKeys & HeldKey::Shift) {
        piece.spriteElement = nullptr;
    } else if (!arrowChosen()) {
        if (slotHoldsArrow(slot)) takeSelectionFrom(slot, kArrowRowHeight);
    } else {
        piece.kind = ObjectKind::Arrow;
        piece.direction = static_cast<uint8_t>(selection);
        // Colour sets count from One, while colourRow counts from 0; takeSelectionFrom undoes this
        // with -1.
        piece.colourSet = gameConstant(GC::One) + colourRow;
        piece.spriteElement = slotButtons[slot];
    }
}

// The choice becomes the slot's arrow, and the tabs move to its colour row. For example, colour
// set 3 with a step of 32 gives colourRow 2 and a source y of 64.
void ArrowPaletteElement::takeSelectionFrom(int slot, int tabRowStep) {
    selection = pieces[slot].direction;
    colourRow = pieces[slot].colourSet - 1;
    setTabRows(tabRowStep * colourRow);
}

// Moves every direction tab to the same sheet row and tints them all alike.
void ArrowPaletteElement::setTabRows(int sourceY, ArgbColour tint) {
    for (ImageElement* tab : directionTabs) {
        tab->sourceRect.y = float(sourceY);
        tab->colour = tint;
    }
}

// Returns the index of the slot whose image child is e, or -1.
int ArrowPaletteElement::slotOfImage(const GuiElement* e) const {
    for (int i = 0; i < kPaletteSlots; ++i)
        if (slotButtons[i]->firstChild == e) return i;
    return -1;
}

// Linear search for e among the first count entries of list; -1 when absent.
int ArrowPaletteElement::indexIn(ImageElement* const* list, int count, const GuiElement* e) const {
    for (int i = 0; i < count; ++i)
        if (list[i] == e) return i;
    return -1;
}

// ---- drawing

void ArrowPaletteElement::draw(Renderer& r) {
    // The base class draws first; nothing of the palette's own is drawn while it is hidden.
    GuiElement::draw(r);
    if (!(flags & ElementFlag::Visible)) return;
    drawSlotArrows(r);
    // Only what is chosen is marked: a click acts on nothing else.
    const float still = float(gameConstant(GC::Zero));
    // The direction is masked before indexing the tabs, so only its direction bits pick the tab.
    if (directionChosen()) drawSelectionFrame(r, directionTabs[selection & gameConstant(GC::DirectionMask)], still);
    if (colourChosen()) drawSelectionFrame(r, colourSwatches[colourRow], still);
    drawCursorArrow(r);
    drawHover(r);
}

// Draws each filled slot's arrow inside its button. The sheet column is the direction and the row
// is the colour set minus 1, at 32 pixels per row.
void ArrowPaletteElement::drawSlotArrows(Renderer& r) {
    Texture* arrows = guiImage(kArrowImage);
    const float cell = float(gameConstant(GC::SpriteCell)), inset = float(gameConstant(GC::Two));
    for (const ArrowPiece& piece : pieces) {
        const GuiElement* b = piece.spriteElement;
        if (!b) continue;
        const float u = float(piece.direction) * cell, v = float(piece.colourSet - 1) * kArrowRowHeight;
        r.drawSprite(arrows, b->absoluteX + inset, b->absoluteY + 4, b->absoluteX + b->rect.w - 2,
                     b->absoluteY + b->rect.h - 2, u, v, u + 32, v + cell);
    }
}

// While both halves are chosen and the mouse is over the palette, a ghosted arrow follows the
// cursor. Ghost mode is switched off again so later drawing is solid.
void ArrowPaletteElement::drawCursorArrow(Renderer& r) {
    if (!arrowChosen() || !mouseInside(this)) return;
    const float mx = float(gInput->mouseX), my = float(gInput->mouseY);
    const float u = float(selection * kArrowRowHeight), v = float(colourRow * kArrowRowHeight);
    r.setGhostMode(true);
    r.drawSprite(guiImage(kArrowImage), mx - 12, my - float(gameConstant(GC::PanelInset)), mx + 12, my + 12, u, v,
                 u + float(gameConstant(GC::SpriteCell)), v + kArrowRowHeight);
    r.setGhostMode(false);
}

// Frames whatever is hovered with a pulsing outline. Swatches and tabs also mark the pointer as
// over something clickable. The chosen tab gets no pulse, because draw has already framed it.
void ArrowPaletteElement::drawHover(Renderer& r) {
    GuiElement* hit = elementUnderMouse(this);
    if (!hit) return;
    const float pulse = widgetPulse();
    if (const int slot = slotOfImage(hit); slot >= 0) {
        drawSelectionFrame(r, slotButtons[slot], pulse);
    } else if (const int swatch = indexIn(colourSwatches, kPaletteSwatches, hit); swatch >= 0) {
        gPointerOverClickable = 1;
        drawSelectionFrame(r, colourSwatches[swatch], pulse);
    } else if (const int tab = indexIn(directionTabs, kPaletteTabs, hit); tab >= 0) {
        gPointerOverClickable = 1;
        if (!directionChosen() || tab != selection) drawSelectionFrame(r, directionTabs[tab], pulse);
    }
}
