// One frame of the game: the front end, or the level behind its letterbox with the
// interface on top.
#include "app/application.h"
#include "core/frame_clock.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/draw/board_overlays.h"
#include "game/editor/editor_tool.h"
#include "game/effects/backdrop.h"
#include "game/effects/particle_system.h"
#include "game/gui_names.h"
#include "gui/cursor_source.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {
constexpr ArgbColour kOpaqueBlack = 0xFF000000;
constexpr int kGuiStripWidth = 128;  // right of the playfield: the interface
// The playfield is 442 rows tall; below it the interface strip begins.
constexpr int kGuiStripTop = 442;    // below the playfield: the interface
constexpr int kLetterboxWidth = 514;
constexpr int kLetterboxHeight = 442;
constexpr int kPlayfieldDrawWidth = 512;
constexpr int kTileW = 64;
constexpr int kTileH = 48;
constexpr ArgbColour kEditorGridColour = 0xFF808080;
// An inset of 8 on each side, so a 48-pixel box shows a 32-pixel icon.
constexpr float kToolIconInset = 8.0f;  // the tool's icon inside its box

// How much of the screen is open at zoom: eased so that it opens fast and settles.
float openFraction(float zoom) {
    // The opening eases out: zoom 0 gives 0, zoom 0.5 gives 0.75, and zoom 1 gives 1.
    const float b = 1.0f - zoom;
    return 1.0f - b * b;
}
}  // namespace

void Game::render(Renderer* renderer) {
    // Nothing at all is drawn while the game is stopped or its window is minimised.
    if (gGameStopped || gamePlatform().isWindowMinimised()) return;
    gInput->followPointer();  // the clicks this frame showed have acted where they were made
    Renderer& r = *renderer;
    // The front end draws itself whole, so none of the level steps below run for it.
    if (gGameState == GameState::FrontEnd) {
        drawFrontEnd(r);
        return;
    }
    r.resetState(r.width, r.height);
    // The interface strips are black: the right 128 columns and everything below row 442.
    r.setDepth(5.0f);
    r.setColour(kOpaqueBlack);
    r.fillRect(static_cast<float>(r.width - kGuiStripWidth), 0.0f, static_cast<float>(kGuiStripWidth),
               static_cast<float>(r.height));
    r.fillRect(0.0f, static_cast<float>(kGuiStripTop), static_cast<float>(r.width),
               static_cast<float>(r.height - kGuiStripTop));

    // The clip rectangle is saved before drawLetterbox narrows it and is restored once the level
    // is drawn.
    IntRect savedClip{};
    const bool letterboxed = zoom < 1.0f;
    if (letterboxed) {
        r.getClipRect(&savedClip);
        drawLetterbox(r);
    }
    if (gPaused) {
        // While paused only the backdrop shows, and the level is not drawn.
        if (gCurrentBackdrop) gCurrentBackdrop->render(&r, kPlayfieldDrawWidth, kLetterboxHeight);
    } else if (gCurrentLevel) {
        drawLevel(r);
    }
    if (letterboxed) r.setClipRect(savedClip.x, savedClip.y, savedClip.w, savedClip.h);
    // Timed placement is drawn after the clip is restored, so it is not cut by the letterbox.
    if (gTimedMode && gTutorialStep == 0 && !gPaused && gCurrentLevel) drawTimedPlacement(r);

    // The layers step toward the viewer: spotlight at 0.5, interface at 0.2, tool icon and cursor
    // at 0.
    r.setDepth(0.5f);
    drawSpotlight(r);
    r.setDepth(0.2f);
    gGuiRoot->draw(r);
    if (gTimedMode) drawColourSelection(r);
    drawCursorFrame();
    // The level name and subtitle banners show only once the letterbox is fully open and outside
    // the editor.
    if (!gEditorMode && !gPaused && gTitleBannerTimer > 0 && zoom >= 1.0f) {
        elements.levelNameBanner->draw(r);
        if (gCurrentLevel && gCurrentLevel->subtitle.length() > 0) elements.subtitleBanner->draw(r);
    }
    // While the scenery tool is in hand its overlay is drawn inside drawLevel instead, to sort
    // with the decorations.
    if (zoom >= 1.0f && !sceneryToolOverlay()) drawPlacementOverlay(r);
    r.setDepth(0.2f);
    if (!gPaused) {
        if (gParticles) gParticles->render(&r);
        if (gEditorMode) drawToolIcon(r);
    }
    drawCursor(r);
}

// The editor's tool in hand, in the tool panel's box once the panel has come in.
void Game::drawToolIcon(Renderer& r) {
    const GuiElement* box = elements.toolPreviewBox;
    // A box at x 0 or less counts as the panel not yet in, and no icon is drawn.
    if (!box || box->absoluteX <= 0.0f) return;
    r.setDepth(0.0f);
    currentEditorTool()->draw(r, Rect{box->absoluteX + kToolIconInset, box->absoluteY + kToolIconInset,
                                      box->rect.w - 2 * kToolIconInset, box->rect.h - 2 * kToolIconInset});
}

void Game::drawLevel(Renderer& r) {
    const Level& level = *gCurrentLevel;
    drawLevelBoard(r, level, boardArt, gCurrentBackdrop);
    if (gEditorMode) {
        r.setDepth(5.0f);
        r.setColour(kEditorGridColour);
        // Seven vertical lines at x 64 to 448 and eight horizontal lines at y 48 to 384 mark the
        // tiles.
        for (int i = 1; i <= 7; ++i) r.fillRect(static_cast<float>(kTileW * i), 0.0f, 1.0f, kLetterboxHeight);
        for (int i = 1; i <= 8; ++i) r.fillRect(0.0f, static_cast<float>(kTileH * i), kPlayfieldDrawWidth, 1.0f);
    }
    const float ox = static_cast<float>(gBoardOffsetX);
    const float oy = static_cast<float>(gBoardOffsetY);
    // Everything up to the matching translate at the end is in board coordinates.
    r.translate(ox, oy);
    const bool deferred = r.deferQuads;
    // Scenery is queued without depth writes; the previous deferQuads setting is restored before
    // objects are drawn.
    r.setDepthWrite(false);
    r.deferQuads = true;
    drawLevelScenery(r, level, boardArt, sceneryLists);
    r.setDepthWrite(true);
    r.deferQuads = deferred;
    drawLevelObjects(r, level, boardArt);
    // Upper scenery, cars and the scenery ghost are queued together so that they sort among each
    // other, then flushed at once.
    r.deferQuads = true;
    drawLevelUpperScenery(r, boardArt, sceneryLists);
    drawCars(r, boardArt, countdownCars);
    if (sceneryToolOverlay()) drawPlacementOverlay(r);
    r.deferQuads = deferred;
    r.flushDeferredQuads();

    BitmapFont* smallFont = gGuiResources->fonts.at(GuiName::HeadingFont);
    // Drawn after the flush so the bubbles sit above the cars; this call also empties
    // countdownCars.
    drawCountdownBubbles(r, boardArt, smallFont, countdownCars, isDriveOnLeft());
    drawObjectOverlays(r, level, boardArt);
    r.setDepth(5.0f);
    // Outside timed mode, or during its tutorial, the arrows are ghosted while cars run or hints
    // show.
    if (!gTimedMode || gTutorialStep != 0)
        drawLevelArrows(r, level, boardArt, smallFont, gEditorMode,
                        gGameState == GameState::Running || gHintDisplayTimer > 0);
    else
        drawTimedPlacedArrows(r, level, boardArt);
    if (gEditorMode) gCurrentLevel->validate(&r);  // marks the faults
    // Hints are drawn only while their display timer is positive.
    if (gHintDisplayTimer > 0) drawHintMarkers(r, level, boardArt, gHintDisplayTimer, gParticles);
    drawLevelLampGlows(r, boardArt, sceneryLists, gLampGlowPhase);
    r.translate(-ox, -oy);
}

// The scenery tool's ghost sorts with the decorations, so it is drawn in the level pass.
bool Game::sceneryToolOverlay() const { return gEditorMode && zoom >= 1.0f && currentEditorTool() == &gSceneryTool; }

void Game::drawCursor(Renderer& r) {
    r.setDepth(0.0f);
    ::drawCursor(r, boardArt, *currentCursorSource(), gMainWindow, gCursorFrame);
}

void Game::drawLetterbox(Renderer& r) {
    const float f = openFraction(zoom);
    // For example, an opening of 0.75 gives a 385 by 331 window at x0 64 and y0 55.
    const int c = static_cast<int>(f * kLetterboxWidth);
    const int d = static_cast<int>(f * kLetterboxHeight);
    const int x0 = (kLetterboxWidth - c) >> 1;
    const int y0 = (kLetterboxHeight - d) >> 1;
    r.setDepth(1.0f);
    r.setClipRect(0, 0, kPlayfieldDrawWidth, kLetterboxHeight);
    r.setColour(kOpaqueBlack);
    r.fillRect(0.0f, 0.0f, kLetterboxWidth, static_cast<float>(y0));
    // The bottom band is r.height - 432 taller than y0, so it reaches past the screen's bottom.
    r.fillRect(0.0f, static_cast<float>(kLetterboxHeight - y0), kLetterboxWidth,
               static_cast<float>(y0 + r.height - 432));
    // The side bands are d + 1 tall so they close the last row.
    r.fillRect(0.0f, static_cast<float>(y0), static_cast<float>(x0), static_cast<float>(d + 1));
    r.fillRect(static_cast<float>(x0 + c), static_cast<float>(y0), static_cast<float>(kLetterboxWidth - x0 - c),
               static_cast<float>(d + 1));
    // The level that follows is clipped to the opening.
    r.setClipRect(x0, y0, c, d);
}

void Game::drawFrontEnd(Renderer& r) {
    r.resetState(r.width, r.height);
    r.setDepth(2000.0f);
    if (zoom < 1.0f) {
        r.setDepth(1.0f);
        r.setColour(kOpaqueBlack);
        const float f = openFraction(zoom);
        const int e = static_cast<int>(f * static_cast<float>(r.height));
        const int g = static_cast<int>(f * static_cast<float>(r.width));
        // This is the letterbox again, but over the whole window.
        const int y0 = (r.height - e) >> 1;
        const int x0 = (r.width - g) >> 1;
        r.fillRect(0.0f, 0.0f, static_cast<float>(r.width + 1), static_cast<float>(y0));
        r.fillRect(0.0f, static_cast<float>(r.height - y0), static_cast<float>(r.width + 1), static_cast<float>(y0));
        r.fillRect(0.0f, static_cast<float>(y0), static_cast<float>(x0), static_cast<float>(e + 1));
        r.fillRect(static_cast<float>(g + x0), static_cast<float>(y0), static_cast<float>(x0 + 1),
                   static_cast<float>(e + 1));
    }
    r.setBlendMode(1);
    if (gMenuBackdrop) gMenuBackdrop->render(&r, static_cast<float>(r.width), static_cast<float>(r.height));
    // While the front end is being left the interface sorts further back, at 5 instead of 0.2.
    const bool leaving = gQuitPending || gLevelStartRequested || gPlayContext != PlayContext::None;
    r.setDepth(leaving ? 5.0f : 0.2f);
    gGuiRoot->draw(r);
    drawCursorFrame();
    drawCursor(r);
}

void Game::drawCursorFrame() {
    // No hand where the game takes no press (a screen arriving, a refused press held): the
    // widgets that ask for one do not know it.
    const int wanted = gPointerOverClickable && !gPointerTakesNoPress ? 0 : 2;
    // The frame changes only once gClickTimer has run out, so a click's frame lasts until then; 0
    // is the hand.
    if (gClickTimer <= 0) gCursorFrame = wanted;
}
