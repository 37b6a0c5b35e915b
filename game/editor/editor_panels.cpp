// What the editor's panels give back: the arrow supply from the palette (arrows and hints
// kept where they were), a car-port's or spray-shop's edited copy, the level's texts and
// rating, and a hint's time.
#include <vector>

#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/play/play_simulation_hooks.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/rating_selector_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "gui/input_state.h"
#include "model/board.h"
#include "model/level.h"

namespace {
// The arrow pointer refers to an arrow from the old list. It stays valid because the old arrows
// are deleted only at the end of applyArrowPalette.
struct KeptHint {
    const ArrowPiece* arrow;
    int column, row, minutes;
};

// Two arrows with the same direction and colour set count as interchangeable when old positions
// and hints are handed to new arrows.
bool sameKind(const ArrowPiece& a, const ArrowPiece& b) { return a.direction == b.direction && a.colourSet == b.colourSet; }

// The first arrow of the same kind not taken yet, or -1.
int firstUntaken(const Level& level, const ArrowPiece& like, std::vector<bool>& taken) {
    // The taken marks make each new arrow match at most once. Duplicate old arrows therefore claim
    // separate new ones, and taken must hold arrowCount entries.
    for (int i = 0; i < level.arrowCount; ++i)
        if (!taken[i] && sameKind(*level.arrows[i], like)) {
            taken[i] = true;
            return i;
        }
    return -1;
}
}  // namespace

void Game::applyArrowPalette() {
    if (!gCurrentLevel || !arrowPalette) return;
    Level& level = *gCurrentLevel;
    // Hints are recorded before removal, with their arrow, cell and minutes, so they can be
    // re-attached to the rebuilt arrows.
    std::vector<KeptHint> hints;
    for (int i = 0; i < level.hintCount; ++i)
        hints.push_back({level.hintArrow(i), level.hintX(i), level.hintY(i), level.hintMinutes(i)});
    while (level.hintCount > 0) level.removeHint(0);
    // The old arrows are kept aside so that their tiles and the hints' kinds can be matched after
    // the rebuild.
    std::vector<ArrowPiece*> old(level.arrows, level.arrows + level.arrowCount);
    for (int i = 0; i < kMaxArrows; ++i) level.arrows[i] = nullptr;
    level.arrowCount = 0;
    // Palette slots are read in order. Arrows beyond kMaxArrows are dropped, as are slots holding
    // no arrow.
    for (int slot = 0; slot < kPaletteSlots && level.arrowCount < kMaxArrows; ++slot) {
        if (!arrowPalette->slotHoldsArrow(slot)) continue;
        ArrowPiece* arrow = arrowPalette->pieces[slot].clone();
        // Each clone starts unplaced and without a toolbar sprite, whatever the palette copy held.
        arrow->tileX = arrow->tileY = kUnsetByte;
        arrow->spriteElement = nullptr;
        level.arrows[level.arrowCount++] = arrow;
    }
    startLevel(true, false);
    resetBoard(true);

    // Positions are restored only after the level restart and board reset. Each placed old arrow
    // goes to the first unclaimed new arrow of its kind. If three placed arrows of a kind meet
    // only two new ones, the third's tile is lost.
    std::vector<bool> placed(level.arrowCount, false);
    for (const ArrowPiece* was : old) {
        if (!was->isPlaced()) continue;
        const int i = firstUntaken(level, *was, placed);
        if (i < 0) continue;
        ArrowPiece& arrow = *level.arrows[i];
        arrow.tileX = was->tileX;
        arrow.tileY = was->tileY;
        // The object grid is indexed row by row: tileY × kBoardColumns + tileX.
        gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX] = &arrow;
        setToolbarSpriteShown(arrow, false);
    }
    // Hints use their own claim marks, so a hint may land on the same new arrow that took an old
    // position. A hint whose kind has no arrow left is dropped.
    std::vector<bool> hinted(level.arrowCount, false);
    for (const KeptHint& h : hints) {
        if (!h.arrow) continue;
        const int i = firstUntaken(level, *h.arrow, hinted);
        if (i >= 0) level.addHint(level.arrows[i], h.minutes, h.column, h.row);
    }
    // The old arrows are deleted only now, after the last use of any pointer into them.
    for (ArrowPiece* arrow : old) delete arrow;
}

void Game::applyHintPanel() {
    // If the panel, level or index is missing or out of range, the edit state is left as it was.
    if (!gCurrentLevel || !hintPanel || editedHint < 0 || editedHint >= gCurrentLevel->hintCount) return;
    Level& level = *gCurrentLevel;
    // Setting the panel's minutes to 0 deletes the hint.
    if (hintPanel->minutes == 0) {
        level.removeHint(editedHint);
    } else {
        const ArrowPiece* arrow = level.hintArrow(editedHint);
        // A new hint takes its arrow's tile, and an existing hint keeps its own cell.
        const int column = editedHintIsNew && arrow ? arrow->tileX : level.hintX(editedHint);
        const int row = editedHintIsNew && arrow ? arrow->tileY : level.hintY(editedHint);
        const int other = level.hintAt(column, row);
        // Any other hint on that cell is removed. Removing an earlier index shifts the edited one
        // down: with editedHint 3 and other 1, editedHint becomes 2.
        if (other >= 0 && other != editedHint) {
            level.removeHint(other);
            if (other < editedHint) --editedHint;
        }
        level.setHintMinutes(editedHint, hintPanel->minutes);
        if (editedHintIsNew) {
            level.setHintX(editedHint, column);
            level.setHintY(editedHint, row);
        }
    }
    editedHint = -1;
    editedHintIsNew = false;
}

bool Game::handlePanelCommand(int code) {
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::LoadArrowPalette:
        if (gCurrentLevel && arrowPalette) arrowPalette->loadFromLevel(*gCurrentLevel);
        return true;
    case GameCommand::ApplyArrowPalette: applyArrowPalette(); return true;
    case GameCommand::ApplyCarPortPanel:
        if (carPortPanel && carPortPanel->carPort) {
            carPortPanel->carPort->copyFrom(carPortPanel->edited);
            restartLevel(false);  // places it again: its spawn and arrival points follow
        }
        return true;
    case GameCommand::LoadLevelProperties:
        if (!gCurrentLevel || !levelTextBoxes[0] || !ratingSelector) return true;
        gFocusedEditBox = levelTextBoxes[0];
        // The three boxes hold the name, subtitle and note in that order. Box 0 gets the focus,
        // and the key count is cleared.
        levelTextBoxes[0]->setValue(gCurrentLevel->name.text());
        levelTextBoxes[1]->setValue(gCurrentLevel->subtitle.text());
        levelTextBoxes[2]->setValue(gCurrentLevel->note.text());
        ratingSelector->setRating(gCurrentLevel->rating);
        gInput->keyCount = 0;
        return true;
    case GameCommand::ApplyLevelProperties:
        if (!gCurrentLevel || !levelTextBoxes[0] || !ratingSelector) return true;
        // An empty box (null text) is stored as an empty string.
        gCurrentLevel->setName(levelTextBoxes[0]->text ? levelTextBoxes[0]->text : "");
        gCurrentLevel->setSubtitle(levelTextBoxes[1]->text ? levelTextBoxes[1]->text : "");
        gCurrentLevel->setNote(levelTextBoxes[2]->text ? levelTextBoxes[2]->text : "");
        gCurrentLevel->rating = static_cast<uint8_t>(ratingSelector->rating);
        showRatingPips();
        return true;
    case GameCommand::ApplyHintPanel: applyHintPanel(); return true;
    case GameCommand::ApplySprayShopPanel:
        if (sprayShopPanel && sprayShopPanel->sprayShop) {
            sprayShopPanel->sprayShop->copyFrom(sprayShopPanel->edited);
            restartLevel(false);
        }
        return true;
    // Returning false lets handleEditorCommand's default case report the code as unhandled.
    default: return false;
    }
}
