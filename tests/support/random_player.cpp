// The random player: what it presses, and its ways back to the main menu.
#include "random_player.h"

#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/host/headless_game.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/front_end/bank_file_state.h"
#include "game/gui_names.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"

namespace {
constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kBoardW = 512, kBoardH = 432;
constexpr size_t kRecentKept = 40;

// Elements a widget reads the mouse on, which carry no command of their own.
constexpr int kWidgetAreas[] = {GuiName::FileRow1,    GuiName::FileRow2,    GuiName::FileRow3,
                                GuiName::FileRow4,    GuiName::FileRow5,    GuiName::BankTab1Area,
                                GuiName::BankTab2Area, GuiName::LevelSelectStrip};

// The virtual keys a player types: arrows, Page keys, Enter, Escape, Backspace, Space, Tab,
// Delete; and characters for the name boxes, some of which they refuse.
constexpr unsigned kKeys[] = {0x25, 0x26, 0x27, 0x28, 0x21, 0x22, 0x0D, 0x1B, 0x08, 0x20, 0x09, 0x2E};
constexpr char kChars[] = "aZ7 -_.'~%";

// Tried in this order on the way back: answers and dialogs first, then the popups, the
// level's ways out, and each screen's way back.
constexpr int kWaysBack[] = {
    GuiName::MessageNo,           GuiName::MessageOk,         GuiName::FileDialogCancel,
    GuiName::NameEntryOk,         GuiName::ResultsContinue,   GuiName::CompleteMenuButton,
    GuiName::FailedMenuButton,    GuiName::GridlockClearButton, GuiName::TestFailedBackButton,
    GuiName::TestPassedBackButton, GuiName::MenuButton,       GuiName::LevelSelectBack,
    GuiName::TimedBack,           GuiName::OptionsBack,       GuiName::CustomBack,
    GuiName::BankBack,            GuiName::PauseButton,
};
// Buttons found by their label: the editor dialogs' Cancel, the pause menu's way out, and
// the editor's Keep.
const char* const kLabelledWaysBack[] = {"Cancel", "Exit Level", "Keep"};

bool shownWithAncestors(const GuiElement* e) {
    for (; e; e = e->parent) {
        if (e == gGuiRoot) return true;
        if (!e->hasFlags(ElementFlag::Visible | ElementFlag::Enabled)) return false;
    }
    return false;
}

void centreOf(const GuiElement* e, int* x, int* y) {
    *x = static_cast<int>(e->absoluteX + e->rect.w / 2);
    *y = static_cast<int>(e->absoluteY + e->rect.h / 2);
}

// On the screen, enabled along its parents, and the first thing a press at its centre meets.
bool pressable(const GuiElement* e) {
    if (!e || !shownWithAncestors(e) || (e->flags & ElementFlag::NoHitTest)) return false;
    int x, y;
    centreOf(e, &x, &y);
    if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return false;
    const int point[2] = {x, y};
    const GuiElement* top = gGuiRoot->elementAt(point);
    return top && top->isWithin(e);
}

bool commanded(const GuiElement* e) {
    for (; e; e = e->parent)
        if (e->commandId != kNoCommand) return true;
    return false;
}

bool isWidgetArea(const GuiElement* e) {
    for (int number : kWidgetAreas)
        if (gGuiResources->findElement(static_cast<int16_t>(number)) == e) return true;
    return false;
}

void collectButtons(const GuiElement* e, std::vector<const GuiElement*>* out) {
    if (!e->hasFlags(ElementFlag::Visible | ElementFlag::Enabled)) return;
    if (e == gGuiResources->findElement(GuiName::MenuQuitButton)) return;  // that would end the session
    for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) collectButtons(c, out);
    const bool button = dynamic_cast<const ButtonElement*>(e) || e->commandId != kNoCommand || isWidgetArea(e);
    if (button && pressable(e)) out->push_back(e);
}

// Quit ends the session; the player leaves it alone, pressed or released on.
bool onQuitButton(int x, int y) {
    const GuiElement* quit = gGuiResources->findElement(GuiName::MenuQuitButton);
    return quit && shownWithAncestors(quit) && quit->absoluteX <= float(x) && float(x) < quit->absoluteX + quit->rect.w &&
           quit->absoluteY <= float(y) && float(y) < quit->absoluteY + quit->rect.h;
}

bool showsLabel(const GuiElement* e, const char* label) {
    for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) {
        if (c->typeCode() == GuiElementType::Text) {
            const char* text = static_cast<const TextElement*>(c)->text;
            if (text && std::strcmp(text, label) == 0) return true;
        }
        if (showsLabel(c, label)) return true;
    }
    return false;
}

const GuiElement* labelledButton(const std::vector<const GuiElement*>& buttons, const char* label) {
    for (const GuiElement* b : buttons)
        if (commanded(b) && showsLabel(b, label)) return b;
    return nullptr;
}

bool settled(const Game& game) {
    if (gGameState == GameState::LeavingLevel || gGameState == GameState::LeavingToNextLevel) return false;
    if (gGameState == GameState::FrontEnd && (game.zoom < 1.0f || gLevelStartRequested)) return false;
    for (const GuiElement* tree = gGuiRoot->firstChild; tree; tree = tree->nextSibling)
        if (game.transitionPlayer->moves(tree)) return false;
    return true;
}

std::string describeScreen(const Game& game) {
    std::ostringstream out;
    out << "state " << static_cast<int>(gGameState) << ", zoom " << game.zoom << ", bank flow "
        << static_cast<int>(gBankFileState) << ", question " << static_cast<int>(game.question) << ", close step "
        << static_cast<int>(game.closeStep) << ", trees:";
    const int trees = gGuiResources->elementTrees.count();
    for (int id = 0; id < trees; ++id) {
        const GuiElement* e = gGuiResources->elementTrees.at(id);
        if (e && e->parent == gGuiRoot) out << ' ' << id;
    }
    if (const GuiElement* dialog = frontDialog()) out << ", dialog in front at " << dialog->absoluteX << "," << dialog->absoluteY;
    if (const GuiElement* held = gMouseCaptureElement)
        out << ", the mouse held by element " << held->lookupId << (held->isWithin(gGuiRoot) ? "" : " off the screen");
    return out.str();
}
}  // namespace

void RandomPlayer::note(const std::string& what) {
    recent_.push_back(std::to_string(runner_.nowMs()) + " ms: " + what);
    if (recent_.size() > kRecentKept) recent_.pop_front();
}

std::string RandomPlayer::recentActions() const {
    std::string all;
    for (const std::string& line : recent_) all += line + "\n";
    return all;
}

bool RandomPlayer::onMainMenu() const {
    return gGameState == GameState::FrontEnd && runner_.isAttached(GuiName::MenuCareerButton) && !frontDialog() &&
           settled(runner_.game());
}

void RandomPlayer::pressButton(const GuiElement* e) {
    int x, y;
    centreOf(e, &x, &y);
    note("button " + std::to_string(e->lookupId) + " at " + std::to_string(x) + "," + std::to_string(y));
    if (pick_(6) == 0) {  // down and up within one frame, a touchpad's tap
        runner_.quickClickAt(x, y);
        return;
    }
    runner_.pressAt(x, y);
    if (pick_(4) == 0) runner_.runFor(pick_(400));
    if (pick_(40) == 0) leaveWindow();  // held through it
    runner_.releaseAt(x, y);
}

void RandomPlayer::act() {
    // The screen drawn after one action in eight: enough to drive every drawing path, and fast.
    if (++actions_ % 8 == 0) runner_.drawFrame();
    const int kind = pick_(100);
    if (kind < 55) {
        std::vector<const GuiElement*> buttons;
        collectButtons(gGuiRoot, &buttons);
        if (!buttons.empty()) pressButton(buttons[static_cast<size_t>(pick_(static_cast<int>(buttons.size())))]);
    } else if (kind < 68) {
        const bool board = pick_(3) != 0;
        const int x = pick_(board ? kBoardW : kScreenW), y = pick_(board ? kBoardH : kScreenH);
        if (onQuitButton(x, y)) return;
        note("press at " + std::to_string(x) + "," + std::to_string(y));
        if (pick_(6) == 0) {
            runner_.quickClickAt(x, y);
        } else {
            runner_.pressAt(x, y);
            runner_.releaseAt(x, y);
        }
    } else if (kind < 76) {
        // From the toolbar row or anywhere, to a board point.
        const int x0 = pick_(kBoardW), y0 = pick_(2) ? kBoardH + 10 + pick_(38) : pick_(kScreenH);
        const int x1 = pick_(kBoardW), y1 = pick_(kBoardH);
        if (onQuitButton(x0, y0) || onQuitButton(x1, y1)) return;
        note("drag " + std::to_string(x0) + "," + std::to_string(y0) + " to " + std::to_string(x1) + "," + std::to_string(y1));
        runner_.pressAt(x0, y0);
        runner_.moveTo((x0 + x1) / 2, (y0 + y1) / 2);
        runner_.releaseAt(x1, y1);
    } else if (kind < 82) {
        const int x = pick_(kScreenW), y = pick_(kScreenH);
        note("right press at " + std::to_string(x) + "," + std::to_string(y));
        runner_.rightPressAt(x, y);
    } else if (kind < 92) {
        if (pick_(3) == 0) {
            const char c = kChars[pick_(static_cast<int>(sizeof kChars) - 1)];
            note(std::string("char ") + c);
            runner_.typeChar(c);
        } else {
            const unsigned key = kKeys[pick_(static_cast<int>(std::size(kKeys)))];
            note("key " + std::to_string(key));
            runner_.typeKey(key);
        }
    } else if (kind < 95) {
        leaveWindow();
    } else {
        const int ms = pick_(2000);
        note("wait " + std::to_string(ms));
        runner_.runFor(ms);
    }
    // Often at once, so that presses meet screens and dialogs on their way.
    if (pick_(3) != 0) runner_.runFor(pick_(400));
}

// Another window takes the focus, or the window is minimised, for a while; the player comes
// back to it, now and then with a press at once.
void RandomPlayer::leaveWindow() {
    const bool minimise = pick_(3) == 0;
    const int ms = pick_(3000);
    note(std::string(minimise ? "minimised for " : "focus away for ") + std::to_string(ms));
    if (minimise) runner_.minimise();
    else runner_.loseFocus();
    runner_.runFor(ms);
    if (minimise) runner_.restore();
    else runner_.regainFocus();
}

void RandomPlayer::settle(int mostMs) {
    for (int t = 0; t < mostMs && !settled(runner_.game()); t += 16) runner_.step();
}

bool RandomPlayer::takenWayBack(const GuiElement* e) const {
    if (!e || !commanded(e) || !pressable(e)) return false;
    int x, y;
    centreOf(e, &x, &y);
    return runner_.game().takesPressAt(x, y);
}

bool RandomPlayer::pressWayBack() {
    std::vector<const GuiElement*> buttons;
    collectButtons(gGuiRoot, &buttons);
    for (int number : kWaysBack) {
        const GuiElement* e = runner_.element(number);
        if (takenWayBack(e)) {
            pressButton(e);
            return true;
        }
    }
    for (const char* label : kLabelledWaysBack)
        if (const GuiElement* e = labelledButton(buttons, label); takenWayBack(e)) {
            pressButton(e);
            return true;
        }
    // A tutorial bubble's own button, numbered after its bubble.
    for (int bubble = GuiName::TutorialWelcomeBubble; bubble <= GuiName::TimedTutorialBonusCarBubble; ++bubble) {
        const GuiElement* e = runner_.element(3080 + bubble);
        if (takenWayBack(e)) {
            pressButton(e);
            return true;
        }
    }
    return false;
}

const GuiElement* RandomPlayer::landedAnswer() {
    const GuiElement* box = runner_.element(GuiName::MessageBoxPopup);
    if (!runner_.isAttached(GuiName::MessageBoxPopup) || runner_.game().transitionPlayer->moves(box)) return nullptr;
    std::vector<const GuiElement*> answers;
    for (int number : {GuiName::MessageYes, GuiName::MessageNo, GuiName::MessageOk})
        if (const GuiElement* e = runner_.element(number); takenWayBack(e)) answers.push_back(e);
    return answers.empty() ? nullptr : answers[static_cast<size_t>(pick_(static_cast<int>(answers.size())))];
}

std::string RandomPlayer::closeWindow() {
    ++closes_;
    note("window closed");
    if (runner_.closeWindow()) return "";
    // The close waits for the screen to hold still (the leave of an edited level among it)
    // and then asks, or quits with nothing to lose.
    constexpr int kLongestWaitMs = 14000;
    const Game& game = runner_.game();
    // Keep and Discard lead to the bank screen, whose prompts come after its arrival.
    const auto closeOnItsWay = [&game] { return game.closeStep != Game::CloseStep::None || game.closeAfterLeaving; };
    for (int asked = 0; asked < 12; ++asked) {
        const GuiElement* answer = nullptr;
        const int waitMs = asked == 0 || closeOnItsWay() ? kLongestWaitMs : 2000;
        for (int t = 0; t < waitMs && !runner_.quitPosted && !(answer = landedAnswer()); t += 16) runner_.step();
        if (runner_.quitPosted) return "";
        if (!answer) return asked == 0 ? "the close neither quit nor asked: " + describeScreen(game) : "";
        const GuiElement* box = runner_.element(GuiName::MessageBoxPopup);
        if (pick_(3) == 0) {
            note("Space behind the question");
            runner_.typeChar(' ');
            runner_.runFor(pick_(300));
        }
        if (pick_(4) == 0) leaveWindow();
        if (frontDialog() != box) return "something came over the question: " + describeScreen(runner_.game());
        ++answers_;
        pressButton(answer);
        // The answer takes the box away (or asks anew) in an update to come: until then the
        // box still standing is not the next question.
        for (int t = 0; t < 1000 && !runner_.quitPosted && runner_.isAttached(GuiName::MessageBoxPopup) &&
                        !game.transitionPlayer->moves(box);
             t += 16)
            runner_.step();
    }
    return "still asking after twelve answers: " + describeScreen(runner_.game());
}

std::string RandomPlayer::returnToMainMenu() {
    note("back to the main menu");
    for (int attempt = 0; attempt < 60; ++attempt) {
        settle(4000);
        if (onMainMenu()) return "";
        if (runner_.quitPosted) return "the game was quit";
        if (!pressWayBack()) runner_.runFor(500);
    }
    return "no way back to the main menu: " + describeScreen(runner_.game());
}
