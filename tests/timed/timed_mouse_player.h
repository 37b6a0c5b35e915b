// A timed-mode player with the mouse alone: the menus' buttons, the colour panel's swatches
// (the emergency one among them), arrows clicked onto junctions, the bubbles', gridlock's and
// results' buttons; only the high-score name is typed. Arrows point the one way the mouse
// cannot change, so it steers each waiting colour along the straight run of junctions that
// leads into its car-port from the other side.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/host/headless_game.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/front_end/front_end_widgets.h"
#include "game/front_end/results_panel_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "game/timed/route_walk.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "gui/gui_element.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level_bank.h"
#include "model/play_session.h"

struct Swatch {
    int x, y;    // its centre on the screen
    int colour;  // the colour it shows
};

// How a timed game (or its tutorial) ended, as the player saw it.
struct TimedGameEnd {
    bool tutorial = false;         // the sheet that ended it was the tutorial's
    bool nameEntryShown = false;
    int32_t score = 0;             // the run's score when the final sheet was left
    int32_t totalsAtFirstLevel = -1;  // the run's score when the game proper's first level opened
    int levelsWon = 0;
    unsigned tutorialColours = 0;  // bit c for each colour the tutorial's car-ports asked for
};

class MousePlayer {
public:
    explicit MousePlayer(HeadlessGame& runner) : runner_(runner) {}

    Game& game() { return runner_.game(); }

    // Shown and taking clicks: the element and everything it lies in visible and enabled.
    bool clickable(int number) {
        if (!runner_.isAttached(number)) return false;
        for (const GuiElement* e = runner_.element(number); e; e = e->parent)
            if (!e->hasFlags(ElementFlag::Visible) || !e->hasFlags(ElementFlag::Enabled)) return false;
        return true;
    }
    bool waitFor(int number, int ms) {
        for (int t = 0; t < ms && !clickable(number); t += 16) runner_.step();
        return clickable(number);
    }
    void clickAt(int x, int y) {
        runner_.pressAt(x, y);
        runner_.releaseAt(x, y);
    }
    // A screen or dialog still arriving takes no press: wait, as a player does, until it would.
    void waitUntilTakesPressAt(int x, int y) {
        for (int t = 0; t < 5000 && !game().takesPressAt(x, y); t += 16) runner_.step();
    }
    // A press acts at once; the release may find the element gone with the screen it left.
    bool tap(int number) {
        if (const GuiElement* e = runner_.element(number))
            waitUntilTakesPressAt(int(e->absoluteX + e->rect.w / 2), int(e->absoluteY + e->rect.h / 2));
        if (!runner_.press(number)) return false;
        if (!runner_.release(number)) runner_.releaseAt(0, 0);
        return true;
    }

    // From the main menu to the timed menu, the tutorial option set as wanted, Start, and
    // the level zoomed in. The rotation's level is the test's own choice, made as the game
    // starts it (a player reaches it by winning the ones before).
    bool openTimedMenu() {
        if (!waitFor(GuiName::MenuTimedButton, 5000) || !tap(GuiName::MenuTimedButton)) return false;
        return waitFor(GuiName::TimedStart, 5000);
    }
    bool setTutorialOption(bool on) {
        if ((gTimedTutorialEnabled != 0) != on) {
            waitUntilTakesPressAt(kTutorialToggleX, kTutorialToggleY);
            clickAt(kTutorialToggleX, kTutorialToggleY);
        }
        return (gTimedTutorialEnabled != 0) == on;
    }
    // The clock's budget, when given, is the test's too: the level reads it as it opens.
    bool startFromTimedMenu(int level = 0, int32_t budgetMs = 0) {
        if (!tap(GuiName::TimedStart)) return false;
        for (int t = 0; t < 5000 && !gTimedMode; t += 16) runner_.step();
        if (level != 0) gTimedLevelCounter = level;
        if (budgetMs > 0) gPlaySession.timeBudgetMs = budgetMs;
        for (int t = 0; t < 10000 && !(gGameState == GameState::Planning && game().zoom >= 1.0f); t += 16) runner_.step();
        const int expected = gInTimedTutorial ? kTutorialLevel : level;
        return gGameState == GameState::Planning && gCurrentLevel == gTimedModeBank->levels[expected];
    }
    bool openTimedLevel(bool tutorial, int level = 0) {
        return openTimedMenu() && setTutorialOption(tutorial) && startFromTimedMenu(level);
    }
    // The tutorial's first three bubbles read and closed: then the player's turn.
    bool readTutorialOpening() {
        for (int bubble : {144, 145, 146})
            if (!pressBubbleButton(bubble, 60000)) return false;
        for (int t = 0; t < 4000 && gTutorialStep != 0; t += 16) runner_.step();
        return gTutorialStep == 0;
    }

    bool boardTakesInput() { return game().zoom >= 1.0f && game().elements.boardPanel->hasFlags(ElementFlag::Enabled); }

    std::vector<Swatch> visibleSwatches() {
        std::vector<Swatch> out;
        for (int i = 0; i < 8; ++i) {
            const auto* swatch = dynamic_cast<const ImageElement*>(runner_.element(GuiName::FirstTimedColourButton + i));
            if (!swatch || !swatch->hasFlags(ElementFlag::Visible)) continue;
            for (int c = 1; c < CarColour::Emergency; ++c)
                if (const Rect* r = gGuiResources->rects.at(kFirstSwatchRect + c); r && sameRect(*r, swatch->sourceRect))
                    out.push_back({centreX(*swatch), centreY(*swatch), c});
        }
        if (const GuiElement* cycler = game().colourCycler; cycler && cycler->hasFlags(ElementFlag::Visible))
            out.push_back({centreX(*cycler), centreY(*cycler), CarColour::Emergency});
        return out;
    }
    bool selectColour(int colour) {
        if (gSelectedColour == colour) return true;
        for (const Swatch& s : visibleSwatches())
            if (s.colour == colour) {
                clickAt(s.x, s.y);
                return gSelectedColour == colour;
            }
        return false;
    }

    // One arrow for the first waiting car-port (emergencies first), on the run of junctions
    // that leads into it the way the arrows point.
    void routeOneColour() {
        for (bool emergencies : {true, false})
            for (int i = 0; i < gCarPortCount; ++i) {
                const CarPort& port = *gCarPorts[i];
                const int colour = port.receiveElement();
                if (colour == 0 || port.carsToReceive == 0 || (colour >= CarColour::Emergency) != emergencies) continue;
                // An emergency is answered with its own swatch at once, whether or not an
                // arrow can follow.
                if (emergencies) {
                    ++emergenciesSeen;
                    if (gSelectedColour != colour && selectColour(colour)) ++emergencySelections;
                }
                for (const Tile& t : junctionsLeadingInto(port)) {
                    if (arrowThere(t.x, t.y, colour)) continue;
                    if (!selectColour(colour)) break;
                    clickAt(tileCentreX(t.x), tileCentreY(t.y));
                    ++arrowsPlaced;
                    if (colour >= CarColour::Emergency) ++emergencyArrows;
                    return;
                }
            }
    }

    // Plays until the game is over and the timed menu is back (or, after a tutorial that
    // failed, until its menu is back), typing name when the score enters the table. With
    // tutorialWonAtMs the tutorial's meter is full once its clock has run that long, as
    // sixty deliveries would fill it.
    TimedGameEnd playToTheEnd(const std::string& name, int maxMs, int32_t tutorialWonAtMs = -1) {
        TimedGameEnd end;
        bool inTutorial = gInTimedTutorial;
        end.tutorial = inTutorial;
        for (int frame = 0; frame * 16 < maxMs; ++frame) {
            if (inTutorial && !gInTimedTutorial && gGameState == GameState::Planning) {
                inTutorial = false;
                end.tutorial = false;
                end.totalsAtFirstLevel = gPlaySession.totals.score + gPlaySession.levelStats.score;
            }
            if (gInTimedTutorial) {
                for (int i = 0; i < gCarPortCount; ++i) end.tutorialColours |= 1u << gCarPorts[i]->receiveElement();
                if (tutorialWonAtMs >= 0 && game().runResult == 0 && gTutorialStep == 0 &&
                    gPlaySession.timeBudgetMs - gLevelClockMs >= tutorialWonAtMs)
                    gPlaySession.meter = 1.0f;
            }
            if (game().runResult != 0 && clickable(GuiName::ResultsContinue)) {
                ResultsPanelElement& sheet = *game().frontEnd.resultsPanel;
                if (!sheet.isFinal) {
                    ++end.levelsWon;
                    tap(GuiName::ResultsContinue);
                    for (int t = 0; t < 10000 && game().runResult != 0; t += 16) runner_.step();
                    continue;
                }
                end.score = gPlaySession.totals.score;
                tap(GuiName::ResultsContinue);
                if (waitFor(GuiName::NameEntryOk, 2000)) {
                    end.nameEntryShown = true;
                    for (const char c : name) runner_.typeChar(c);
                    tap(GuiName::NameEntryOk);
                }
                waitFor(GuiName::TimedStart, 10000);
                return end;
            }
            if (clickable(GuiName::GridlockClearButton)) {
                tap(GuiName::GridlockClearButton);
                continue;
            }
            if (gTutorialStep != 0) {
                for (int bubble : kTutorialBubbles)
                    if (runner_.isAttached(bubble)) pressBubbleButton(bubble, 4000);
                runner_.step();
                continue;
            }
            if (game().runResult == 0 && boardTakesInput() && frame % 32 == 0) routeOneColour();
            runner_.step();
        }
        ADD_FAILURE() << "the game did not end in " << maxMs << " ms";
        return end;
    }

    int arrowsPlaced = 0;
    int emergencyArrows = 0;      // placed with the emergency swatch chosen
    int emergenciesSeen = 0;      // turns on which an emergency car-port waited
    int emergencySelections = 0;  // clicks on the emergency swatch

private:
    static constexpr int kTutorialLevel = 10;
    static constexpr int kFirstSwatchRect = 299;  // + colour
    static constexpr int kTutorialToggleX = 135, kTutorialToggleY = 385;
    static constexpr int kTutorialBubbles[] = {147, 148, 149, 150, 151, 152};
    static constexpr int kBubbleButtonBase = 3080;
    static constexpr int kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};

    struct Tile {
        int x, y;
    };

    static bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
    static int centreX(const GuiElement& e) { return static_cast<int>(e.absoluteX + e.rect.w / 2); }
    static int centreY(const GuiElement& e) { return static_cast<int>(e.absoluteY + e.rect.h / 2); }
    static int tileCentreX(int x) { return gBoardOffsetX + x * kTileUnits + kTileUnits / 2; }
    static int tileCentreY(int y) { return gBoardOffsetY + y * kTileScreenHeight + kTileScreenHeight / 2; }

    static bool arrowThere(int x, int y, int colour) {
        for (int i = 0; i < kTimedArrowCount && i < gArrowCount; ++i) {
            const ArrowPiece& a = *gArrows[i];
            if (a.isOnTile(x, y) && a.colourSet == colour && a.direction == gPlacementDirection) return true;
        }
        return false;
    }

    // The junctions, nearest first, on the straight road that enters the car-port from the
    // side the arrows point away from: cars turned there drive on into it.
    static std::vector<Tile> junctionsLeadingInto(const CarPort& port) {
        std::vector<Tile> out;
        const int heading = gPlacementDirection & 3;
        const int back = (heading + 2) & 3;
        if (port.direction != back) return out;
        for (int x = port.tileX + kDx[back], y = port.tileY + kDy[back];
             x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows && out.size() < kTimedArrowCount;
             x += kDx[back], y += kDy[back]) {
            if (routeTileRule(gDriveOnLeft != 0, heading, gTileCodes[y * kBoardColumns + x]).step != RouteStep::Passes)
                break;
            if (isJunction(x, y)) out.push_back({x, y});
        }
        return out;
    }

    static bool isJunction(int x, int y) {
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return false;
        const int code = gTileCodes[y * kBoardColumns + x];
        return code >= kTileFirstTJunction && code <= kTileCrossroads;
    }
    bool pressBubbleButton(int bubble, int ms) {
        const int button = kBubbleButtonBase + bubble;
        for (int t = 0; t < ms && !(runner_.isAttached(bubble) && runner_.element(button)->commandId > 0); t += 16)
            runner_.step();
        runner_.runFor(600);  // read while it slides in
        return tap(button);
    }

    HeadlessGame& runner_;
};
