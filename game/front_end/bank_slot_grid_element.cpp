// The bank slot grid: slot looks, the information panel, tabs, clicks and arrow keys.
#include "game/front_end/bank_slot_grid_element.h"

#include "game/data/game_data.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/fitted_text.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/rating_pips_element.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/button_element.h"
#include "gui/colour_box_element.h"
#include "gui/gui_globals.h"
#include "gui/image_element.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
constexpr int kInfoPanel = 1337, kTitleText = 1177, kTab1 = 1178, kTab2 = 1186;
constexpr int kTab1ClickArea = 1185, kTab2ClickArea = 1193, kUseSlotButton = 63, kPlayButton = 51;
constexpr int kActiveTabImage = 9, kInactiveTabImage = 8, kInvalidSlotRect = 228, kWonSlotRect = 230;
constexpr ArgbColour kSelectedFrame = 0xFFFFFFFF, kOtherFrame = 0xFFEBC46F;
// kColumns is the grid's width; with kBankSlots at 25 it gives five rows, which the edge checks in
// moveSelection depend on.
constexpr int kInfoFont = 1, kTitleFont = 2, kColumns = 5;

// Sets or clears a single flag bit; a null element is ignored, so a lookup's result can be passed
// straight in.
void setFlag(GuiElement* e, uint32_t flag, bool on) {
    if (!e) return;
    if (on) e->flags |= flag;
    else e->flags &= ~flag;
}

// Follows the sibling chain to the last child, or gives null for a null element or one with no
// children. refreshGrid enables or disables that child according to whether the slot's level is
// valid.
GuiElement* lastChild(GuiElement* e) {
    GuiElement* c = e ? e->firstChild : nullptr;
    while (c && c->nextSibling) c = c->nextSibling;
    return c;
}

// Only an element of plain type that is also a ButtonElement gets its normal image replaced;
// anything else under the id is left alone.
void setTabLook(int id, bool active) {
    GuiElement* tab = findGuiElement(id);
    if (tab && tab->typeCode() == GuiElementType::Plain)
        if (auto* button = dynamic_cast<ButtonElement*>(tab))
            button->normal.replacement = guiImage(active ? kActiveTabImage : kInactiveTabImage);
}
}  // namespace

// The grid starts hidden and disabled. It copies the 25 slot pointers, or nulls when none are
// given. The name, note and pips are built only when the info panel and the GUI resources both
// exist; otherwise they stay null and the refresh methods skip them.
BankSlotGridElement::BankSlotGridElement(const Rect& r, GuiElement* const* slotElements, LevelPreviewElement* p)
    : GuiElement(r), preview(p) {
    for (int i = 0; i < kBankSlots; ++i) slots[i] = slotElements ? slotElements[i] : nullptr;
    flags &= ~(ElementFlag::Visible | ElementFlag::Enabled);
    GuiElement* panel = findGuiElement(kInfoPanel);
    if (!panel || !gGuiResources) return;
    BitmapFont* font = gGuiResources->fonts.at(kInfoFont);
    // The texts run left to right from their corner: their boxes take the panel's width, so
    // that a name or note lies within its box.
    const float textWidth = panel->rect.w - 32;
    nameText = new TextElement(Rect{16, float(gameConstant(GameConstant::RotationFreeTile)), textWidth, 32}, font, nullptr);
    noteText = new TextElement(Rect{16, 60, textWidth, 32}, font, nullptr);
    pips = new RatingPipsElement(Rect{float(gameConstant(GameConstant::SwatchWidth)), 104, panel->rect.w, 16});
    panel->appendChild(nameText);
    panel->appendChild(noteText);
    panel->appendChild(pips);
}

int BankSlotGridElement::typeCode() const { return GameElementType::BankSlotGrid; }

// The clone shares the same slot elements and preview pointers with this grid.
GuiElement* BankSlotGridElement::clone() const { return new BankSlotGridElement(rect, slots, preview); }

// Both selections go back to the first slot. refreshSelection runs before refreshGrid, and
// refreshGrid ends by refreshing the selection again.
void BankSlotGridElement::setBanks(LevelBank* a, LevelBank* b) {
    banks[0] = a;
    banks[1] = b;
    selected[0] = selected[1] = 0;
    refreshSelection();
    refreshGrid();
}

void BankSlotGridElement::refreshGrid() {
    setTabLook(kTab1, mode == 0);
    setTabLook(kTab2, mode == 1);
    LevelBank* bank = banks[mode];
    // The custom bank is recognised only by being the first of the two banks.
    const bool custom = banks[0] && banks[0] == gCustomBank;
    for (int i = 0; i < kBankSlots; ++i) {
        GuiElement* slot = slots[i];
        if (!slot) continue;
        // Slots at or past the bank's levelCount, and every slot when there is no bank, are
        // hidden.
        Level* level = bank && i < bank->levelCount ? bank->levels[i] : nullptr;
        const bool valid = level && level->validate(nullptr);
        // Custom levels mark what cannot be played, but not the blank slots a file is filled
        // up with, and mark the levels won since they were loaded.
        const bool won = custom && valid && (bank->completedMask >> i & 1u);
        setFlag(slot, ElementFlag::Visible, level != nullptr);
        setFlag(lastChild(slot), ElementFlag::Enabled, valid);
        GuiElement* frame = slot->firstChild;
        GuiElement* icon = frame ? frame->firstChild : nullptr;
        if (icon && icon->typeCode() == GuiElementType::Image) {
            auto* image = static_cast<ImageElement*>(icon);
            // The icon picks the won rectangle first, then the valid one, else the invalid one.
            // For example, an invalid non-blank level in the custom bank shows the invalid
            // rectangle, while in a user bank the same level's icon is hidden.
            image->sourceRect = guiRect(won ? kWonSlotRect : valid ? gameConstant(GameConstant::ValidSlotRect) : kInvalidSlotRect);
            setFlag(image, ElementFlag::Visible, valid || (custom && level && !level->isBlank()));
        }
    }
    TextElement* text = findTextElement(kTitleText);
    if (text && gGuiResources) {
        const BitmapFont* font = gGuiResources->fonts.at(kTitleFont);
        // A bank made new, or never saved, says so rather than showing nothing.
        const char* name = bank && *bank->name.text() ? bank->name.text() : bank ? kNoBankFileName : "";
        // Without a title font the name is shown whole; with one, it is cut with an ellipsis to
        // fit the text's width at its scale.
        text->setText(font ? fitWithEllipsis(*font, text->scale, name, int(text->rect.w)).c_str() : name, true);
    }
    refreshSelection();
}

// Unlike refreshGrid, which calls validate(), the use and play buttons here follow the level's
// stored valid flag. Each slot's frame is coloured white for the selected slot and the other
// colour for the rest, but only where the frame is a colour box.
void BankSlotGridElement::refreshSelection() {
    LevelBank* bank = banks[mode];
    const int slot = selected[mode];
    // A selection outside the bank's levels clears the preview, pips and texts instead of reading
    // past levelCount.
    const Level* level = bank && slot >= 0 && slot < bank->levelCount ? bank->levels[slot] : nullptr;
    if (preview) preview->level = level;
    if (pips) pips->level = level;
    if (nameText) nameText->setText(level ? level->name.text() : "", true);
    if (noteText) noteText->setText(level ? level->note.text() : "", true);
    const bool usable = level && level->valid;
    setFlag(findGuiElement(kUseSlotButton), ElementFlag::Enabled, usable);
    setFlag(findGuiElement(kPlayButton), ElementFlag::Enabled, usable);
    for (int i = 0; i < kBankSlots; ++i) {
        GuiElement* frame = slots[i] ? slots[i]->firstChild : nullptr;
        if (frame && frame->typeCode() == GuiElementType::ColourBox)
            static_cast<ColourBoxElement*>(frame)->colour = i == slot ? kSelectedFrame : kOtherFrame;
    }
}

// The custom bank's index is stored when the shown bank is the custom one; otherwise the user-bank
// index for tab 0 or 1 is stored. keepChosenSetting is then called.
void BankSlotGridElement::rememberSelection() {
    const int slot = selected[mode];
    if (banks[mode] && banks[mode] == gCustomBank) gCustomLevelIndex = slot;
    else if (mode == 0) gUserBank1Level = slot;
    else gUserBank2Level = slot;
    keepChosenSetting();
}

// Arrow keys move within the five columns without wrapping. From slot 4, at the end of row 0,
// Right does nothing and Down gives 9; from slot 2, Up does nothing. Any other key is ignored.
void BankSlotGridElement::moveSelection(uint8_t key) {
    int& slot = selected[mode];
    const int before = slot;
    if (key == KeyCode::Left && slot % kColumns != 0) --slot;
    else if (key == KeyCode::Right && slot % kColumns != kColumns - 1) ++slot;
    else if (key == KeyCode::Up && slot >= kColumns) slot -= kColumns;
    else if (key == KeyCode::Down && slot < kBankSlots - kColumns) slot += kColumns;
    // Only a real move refreshes the panel, and unlike a click, a key move is not remembered.
    if (slot != before) refreshSelection();
}

void BankSlotGridElement::update(int ms) {
    GuiElement::update(ms);
    // A left press on a tab's click area switches the shown bank; a press inside a slot selects
    // that slot and remembers it. Each of these takes the press and plays the click sound, while a
    // press anywhere else is left alone.
    if (gInput->pressedButtons & MouseButton::Left) {
        GuiElement* hit = elementUnderMouse(gGuiRoot);
        GuiElement* tab1 = findGuiElement(kTab1ClickArea);
        GuiElement* tab2 = findGuiElement(kTab2ClickArea);
        if (hit && (hit == tab1 || hit == tab2)) {
            takeLeftPress();
            playClickSound();
            mode = hit == tab1 ? 0 : 1;
            refreshGrid();
        } else if (hit) {
            for (int i = 0; i < kBankSlots; ++i) {
                // The first slot the hit lies within is selected, and the loop stops there.
                if (!slots[i] || !hit->isWithin(slots[i])) continue;
                takeLeftPress();
                playClickSound();
                selected[mode] = i;
                refreshSelection();
                rememberSelection();
                break;
            }
        }
    }
    // While an edit box has the focus the typed keys are the box's.
    if (gFocusedEditBox) return;
    while (const uint8_t key = gInput->popKey()) moveSelection(key);
}

// Draws nothing itself; it only raises gPointerOverClickable while the element under the mouse is
// one of the slots.
void BankSlotGridElement::draw(Renderer&) {
    GuiElement* hit = elementUnderMouse(gGuiRoot);
    for (GuiElement* slot : slots)
        if (hit && hit == slot) gPointerOverClickable = 1;
}
