// The level editor worked with the mouse alone, headless on the built archive: the bank
// screen's slots, the board's tiles, the tool panel's buttons and the editor's dialogs.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/widgets/edit_box_element.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/window_messages.h"
#include "model/board.h"

class EditorMouseFixture : public FlowFixture {
protected:
    static constexpr int kFirstSwatchRect = 300;  // swatch_1, the red one; the others follow by colour
    static constexpr int kLitLook = 9;            // the atlas's gold look, also the chosen bank tab's
    static constexpr int kToolbarSlotX = 16, kToolbarSlotY = 460;  // the arrow toolbar's first slot

    static int tileX(int column) { return column * kTileUnits + kTileUnits / 2; }
    static int tileY(int row) { return row * kTileScreenHeight + kTileScreenHeight / 2; }
    void clickTile(int column, int row) {
        runner->pressAt(tileX(column), tileY(row));
        runner->releaseAt(tileX(column), tileY(row));
        runner->runFor(100);
    }
    // One right click opens the panel of what stands there, whatever tool is in the hand.
    void rightClickTile(int column, int row, int panel) {
        runner->rightPressAt(tileX(column), tileY(row));
        runner->runFor(600);
        ASSERT_TRUE(runner->isAttached(panel)) << panel;
    }
    void clickElement(const GuiElement* e, int settleMs = 300) { clickAt(e, settleMs); }
    // The button labelled label inside dialog.
    void clickIn(int dialog, const char* label, int settleMs = 800) {
        GuiElement* found = nullptr;
        std::vector<GuiElement*> open{runner->element(dialog)};
        while (!open.empty() && !found) {
            GuiElement* e = open.back();
            open.pop_back();
            for (GuiElement* c = e ? e->firstChild : nullptr; c; c = c->nextSibling) {
                if (dynamic_cast<ButtonElement*>(c))
                    for (GuiElement* t = c->firstChild; t; t = t->nextSibling)
                        if (auto* text = dynamic_cast<TextElement*>(t); text && text->text && std::strcmp(text->text, label) == 0)
                            found = c;
                open.push_back(c);
            }
        }
        ASSERT_NE(found, nullptr) << label << " in " << dialog;
        clickAt(found, settleMs);
    }
    // The swatch of a car-port palette that shows colour, clicked.
    void clickSwatch(int palette, int colour) {
        const Rect shown = *gGuiResources->rects.at(kFirstSwatchRect + colour - 1);
        for (GuiElement* c = runner->element(palette)->firstChild; c; c = c->nextSibling)
            if (auto* swatch = dynamic_cast<ImageElement*>(c); swatch && swatch->sourceRect.x == shown.x && swatch->sourceRect.y == shown.y) {
                clickElement(swatch);
                return;
            }
        FAIL() << "no swatch shows colour " << colour;
    }
    void clickTimes(int number, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(click(number, 100)) << number;
    }
    // Clicks a tool-panel button until the tool shows what is wanted; false when it never does.
    bool clickUntil(int button, const std::function<bool()>& shown) {
        for (int i = 0; i < 24 && !shown(); ++i)
            if (!click(button, 100)) return false;
        return shown();
    }
    // The tool chooser's lit button: 0 roads, 1 car-ports, 2 spray-shops, 3 scenery; -1 none or more.
    int litChoice() {
        int lit = -1;
        for (int i = 0; i < 4; ++i)
            if (game().elements.toolChoices[i]->normal.replacement == gGuiResources->images.at(kLitLook)) lit = lit < 0 ? i : -2;
        return lit < 0 ? -1 : lit;
    }
    void typeInto(EditBoxElement* box, const char* text) {
        for (size_t n = std::strlen(box->text); n > 0; --n) runner->typeKey(kVkBack);
        for (const char* c = text; *c; ++c) runner->typeChar(*c);
        runner->runFor(100);
    }

    void openEditorScreen() {
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(GuiName::BankGridHost));
    }
    void clickSlot(int i) { clickElement(game().frontEnd.slotGrid->slots[i]); }
    void editSelectedLevel() {
        ASSERT_TRUE(click(GuiName::BankEdit, 0));
        ASSERT_TRUE(runUntil([this] {
            return gEditorMode && gGameState == GameState::Planning && game().zoom >= 1.0f &&
                   game().elements.boardPanel->hasFlags(ElementFlag::Enabled);
        }, 6000));
    }

    // The board's column c as the player keeping left sees it: driving on the right shows the
    // whole level mirrored, tiles drawn flipped, so the same build lies mirrored on the screen.
    static int column(int c) { return gDriveOnLeft ? c : kBoardColumns - 1 - c; }
    static int east() { return gDriveOnLeft ? Direction::East : Direction::West; }
    static int west() { return gDriveOnLeft ? Direction::West : Direction::East; }
};
