// The whole-game fixture: a fresh folder, registry and progress for each test.
#include "flow_fixture.h"

#include <sstream>

#include "app/registry_store.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace fs = std::filesystem;

// Gives each test a whole headless game in a folder of its own and the helpers that drive it. The
// constructor names a temporary folder after the test, fills it with the data pack and an empty
// usermaps folder, points the registry store at the fixture's registry and empties the completed
// levels; the destructor undoes these. startGame must come before any helper that touches runner:
// it builds the game for the drive side the test parameter chooses and waits for the idle main
// menu. The other helpers press, release and step that game, find buttons by the text they show,
// and walk from the menus into the editor, a timed game, a career level or a custom level.
FlowFixture::FlowFixture() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '-';  // a parameterised test's name
    folder = fs::temp_directory_path() / ("corvanel-flow-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "usermaps");
    fs::copy_file(fs::path(CORVANEL_GAME_FOLDER) / "vantrel.pak", folder / "vantrel.pak");
    setRegistryStore(&registry);
    gCompletedLevels.assign(0, nullptr);
}

FlowFixture::~FlowFixture() {
    // The game is torn down first, while the registry store it was built with is still set; the
    // drive side then goes back to left and the folder is removed last.
    runner.reset();
    setRegistryStore(nullptr);
    gDriveOnLeftSetting = 1;
    gDriveOnLeft = 1;
    fs::remove_all(folder);
}

void FlowFixture::startGame() {
    runner.reset();
    loadGameSettings();
    // Set after loadGameSettings, so the side read from stored settings cannot override the
    // test's; a true parameter means driving on the left.
    gDriveOnLeftSetting = GetParam() ? 1 : 0;
    runner = std::make_unique<HeadlessGame>(folder.string(), video);
    ASSERT_TRUE(runner->start()) << runner->startError();
    // Ready once the career button is attached and no transition plays; on timeout the numbers
    // still playing are printed.
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::MenuCareerButton) && !playingTransitions().size(); },
                         5000))
        << "playing: " << describe(playingTransitions());
}

bool FlowFixture::click(int number, int settleMs) {
    if (!runner->press(number)) return false;
    // The press may take its button away (a popup closing): the release lands where it was.
    if (!runner->release(number)) runner->releaseAt(0, 0);
    runner->runFor(settleMs);
    return true;
}

// Each step counts as 16 ms of the budget: 5000 ms allows 313 steps, since t runs 0, 16, …, 4992.
// done is checked once more after the last step, so a condition met by that step still passes.
bool FlowFixture::runUntil(const std::function<bool()>& done, int ms) {
    for (int t = 0; t < ms; t += 16) {
        if (done()) return true;
        runner->step();
    }
    return done();
}

void FlowFixture::waitForFrontEnd() {
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::FrontEnd && game().zoom >= 1.0f && playingTransitions().empty(); },
                         6000))
        << "playing: " << describe(playingTransitions());
}

// A tree counts as shown when its topmost ancestor is gGuiRoot; the root itself and empty ids are
// left out.
std::set<int> FlowFixture::shownTrees() const {
    std::set<int> shown;
    const int trees = gGuiResources->elementTrees.count();
    for (int id = 0; id < trees; ++id) {
        const GuiElement* e = gGuiResources->elementTrees.at(id);
        if (!e) continue;
        const GuiElement* top = e;
        while (top->parent) top = top->parent;
        if (top == gGuiRoot && e != gGuiRoot) shown.insert(id);
    }
    return shown;
}

std::set<int> FlowFixture::playingTransitions() const {
    std::set<int> playing;
    for (int i = 0; i < gGuiResources->transitions.count(); ++i)
        if (runner->game().transitionPlayer->isPlaying(gGuiResources->transitions.at(i))) playing.insert(i);
    return playing;
}

// Numbers each followed by a space, so an empty set gives an empty string.
std::string FlowFixture::describe(const std::set<int>& numbers) const {
    std::ostringstream out;
    for (int n : numbers) out << n << ' ';
    return out.str();
}

int FlowFixture::playFirstArrowOnto(int storedColumn, int row) {
    // storedColumn is counted as the board is laid out driving on the left, so driving on the
    // right mirrors it: column 0 becomes kBoardColumns - 1.
    const int column = gDriveOnLeft ? storedColumn : kBoardColumns - 1 - storedColumn;
    const int x = gBoardOffsetX + column * kTileUnits + kTileUnits / 2;
    const int y = gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2;
    constexpr int kSlotX = 16, kSlotY = 460;
    // The drag starts at the toolbar's first slot, passes through the midpoint and drops on the
    // tile's centre; the run then gets up to 60000 ms, and 0 is returned if it gave no result.
    runner->pressAt(kSlotX, kSlotY);
    runner->moveTo((kSlotX + x) / 2, (kSlotY + y) / 2);
    runner->releaseAt(x, y);
    EXPECT_TRUE(runner->click(GuiName::RunButton));
    EXPECT_EQ(gGameState, GameState::Running);
    runUntil([this] { return game().runResult != 0; }, 60000);
    return game().runResult;
}

void FlowFixture::openCustomLevel() {
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    startLevelFromPlayButton();
    ASSERT_TRUE(settle());
}

void FlowFixture::loadFirstBankFile() {
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
}

void FlowFixture::editBankLevel(int slot) {
    ASSERT_TRUE(click(GuiName::BankEdit, slot));
    ASSERT_TRUE(runUntil([this] { return gEditorMode && gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
}

// Built-in banks are searched in order and the first fitting level is taken; break leaves only the
// inner loop, and the !model test stops the outer one.
void FlowFixture::editALevel(const std::function<bool(const Level&)>& fits) {
    const Level* model = nullptr;
    for (int b = 0; b < gBuiltInBankCount && !model; ++b)
        for (const Level* l : gBuiltInBanks[b]->levels)
            if (l && fits(*l)) {
                model = l;
                break;
            }
    ASSERT_NE(model, nullptr);
    // The level in the first user bank's first slot is freed and replaced by a clone, so the
    // built-in level is never edited.
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = model->clone();
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankEdit));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f && settle(0); }, 6000));
}

void FlowFixture::startTimedGame() {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    if (gTimedTutorialEnabled) {  // the tick off: a start after an earlier one may have it off already
        ASSERT_TRUE(click(GuiName::TimedTutorialTick));
    }
    ASSERT_TRUE(click(GuiName::TimedStart, 0));
    ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
}

void FlowFixture::startCareerLevel(int bank, int level) {
    // Sets the career globals directly instead of going through the level-select screens;
    // gLevelStartRequested makes the game load the chosen level.
    gPlayContext = PlayContext::CareerLevel;
    game().bank = gBuiltInBanks[bank];
    game().levelIndex = level;
    game().levelSelectBank = bank;
    game().levelSelectLevel = level;
    gLevelStartRequested = true;
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 6000));
}

void FlowFixture::startLevelFromPlayButton() {
    ASSERT_TRUE(runner->click(GuiName::PlayPress));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning; }, 3000));
    ASSERT_TRUE(runUntil([this] { return game().zoom >= 1.0f; }, 3000));
}

namespace {
bool showsLabel(const GuiElement* e, const std::string& label) {
    // Searches every depth below e, not just direct children; a text element with no text never
    // matches.
    for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) {
        if (c->typeCode() == GuiElementType::Text) {
            const auto* text = static_cast<const TextElement*>(c);
            if (text->text && label == text->text) return true;
        }
        if (showsLabel(c, label)) return true;
    }
    return false;
}

const GuiElement* findLabelled(const GuiElement* e, const std::string& label) {
    // A hidden element hides its whole subtree. Children are tried before e itself, so the deepest
    // visible button showing the label wins over a button that encloses it, and among siblings the
    // first wins.
    if (!(e->flags & ElementFlag::Visible)) return nullptr;
    for (const GuiElement* c = e->firstChild; c; c = c->nextSibling)
        if (const GuiElement* found = findLabelled(c, label)) return found;
    if (dynamic_cast<const ButtonElement*>(e) && showsLabel(e, label)) return e;
    return nullptr;
}
}  // namespace

GuiElement* FlowFixture::labelledButton(const std::string& label) const {
    return const_cast<GuiElement*>(findLabelled(gGuiRoot, label));
}

bool FlowFixture::clickLabelled(const std::string& label, int settleMs) {
    const GuiElement* e = labelledButton(label);
    if (!e) return false;
    clickAt(e, settleMs);
    return true;
}

void FlowFixture::clickAt(const GuiElement* e, int settleMs) {
    // The press and release land on the element's centre with no move between them.
    const int x = static_cast<int>(e->absoluteX + e->rect.w / 2);
    const int y = static_cast<int>(e->absoluteY + e->rect.h / 2);
    runner->pressAt(x, y);
    runner->releaseAt(x, y);
    runner->runFor(settleMs);
}

void FlowFixture::writeBankFile(const std::string& name, int builtInBank) {
    // Files hold levels as they drive on the left, as the game keeps them when it saves.
    LevelBank& bank = *gBuiltInBanks[builtInBank];
    // Mirroring twice restores the bank, and saved is asserted only after the second mirror, so a
    // failed save never leaves the built-in bank mirrored.
    if (!gDriveOnLeft) bank.mirrorLevels();
    const std::string path = (folder / "usermaps" / (name + ".cvl")).string();
    const bool saved = saveBankFile(bank, path.c_str());
    if (!gDriveOnLeft) bank.mirrorLevels();
    ASSERT_TRUE(saved);
}

bool FlowFixture::pressBubbleButton(int bubble) {
    const int button = 3080 + bubble;  // each bubble's button is numbered after it
    // The button is clicked only once its bubble is attached and the button holds a command,
    // waiting up to 4000 ms.
    if (!runUntil([&] { return runner->isAttached(bubble) && runner->element(button)->commandId > 0; }, 4000)) return false;
    return click(button, 300);
}
