// The level select as the player meets it: the strip's layout, locked banks, the bank
// buttons, the keys at the ends, and the walks to the next level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../widgets/widget_fixture.h"
#include "game/front_end/level_select_element.h"
#include "game/widgets/level_preview_element.h"
#include "gui/image_element.h"
#include "gui/text_element.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

constexpr float kStripX = 20, kStripY = 100;

// Builds tree 53 with the strip 1100, previous and next bank buttons at x 0 and 330, the preview
// 1088, three texts and ten pips. It also appends tree 51, holding the Play press, to the root,
// and gives tree 54 five children.
class LevelSelect : public WidgetFixture {
protected:
    LevelSelect() {
        GuiElement* screen = showTree(53, Rect{0, 0, 640, 480});
        strip = element(screen, 1100, Rect{kStripX, kStripY, 300, 40});
        element<ButtonElement>(screen, 1065, Rect{0, 100, 16, 16});
        element<ButtonElement>(screen, 1067, Rect{330, 100, 16, 16});
        element(screen, 1088, Rect{400, 200, 128, 108});
        element<TextElement>(screen, 1064, Rect{0, 0, 300, 20}, &font, "");
        element<TextElement>(screen, 1103, Rect{0, 20, 300, 20}, &font, "");
        element<TextElement>(screen, 1089, Rect{0, 40, 600, 20}, &font, "");
        GuiElement* pips = add(screen, Rect{0, 60, 120, 12});
        for (int i = 0; i < 10; ++i) element<ImageElement>(pips, 1106 + i, Rect{12.0f * i, 0, 12, 12}, image(10), Rect{0, 0, 12, 12});
        gGuiRoot->appendChild(tree(51));  // the Play button
        playPress = element<ButtonElement>(tree(51), 3011, Rect{0, 0, 100, 30});
        back = element<ButtonElement>(screen, 3010, Rect{0, 440, 100, 30});
        for (int i = 0; i < 5; ++i) add(tree(54), Rect{0, 0, 30, 30});
        widget = new LevelSelectElement(Rect{0, 0, 640, 480});
        screen->appendChild(widget);
        EXPECT_TRUE(widget->bound());
    }
    // gBuiltInBanks points into this fixture's pointers vector, so it is reset before that vector
    // goes.
    ~LevelSelect() override {
        gBuiltInBanks = nullptr;
        gBuiltInBankCount = 0;
    }
    // Banks of the given level counts; the banks after the first need that many completed.
    void makeBanks(std::vector<int> counts, std::vector<int> requirements = {}) {
        // Clearing owned frees the banks of an earlier call, so each call replaces the whole set.
        owned.clear();
        for (size_t b = 0; b < counts.size(); ++b) {
            auto bank = std::make_unique<LevelBank>();
            for (int i = 0; i < counts[b]; ++i) {
                Level* level = new Level();
                level->setName(("level " + std::to_string(i)).c_str());
                // Ratings cycle from 1 to 10.
                level->rating = uint8_t(i % 10 + 1);
                bank->appendLevel(level);
            }
            bank->setName(("bank " + std::to_string(b)).c_str());
            // Only banks with an index in requirements get a lock; the others keep their default.
            if (b < requirements.size()) bank->unlockRequirement = requirements[b];
            owned.push_back(std::move(bank));
        }
        // gBuiltInBanks points into pointers' storage, so it is set only after the last push_back.
        pointers.clear();
        for (auto& b : owned) pointers.push_back(b.get());
        gBuiltInBanks = pointers.data();
        gBuiltInBankCount = int(pointers.size());
    }
    bool visible(const GuiElement* e) const { return e->flags & ElementFlag::Visible; }
    bool playEnabled() const { return tree(51)->flags & ElementFlag::Enabled; }
    bool lockedNoticeShown() const { return visible(gGuiResources->elementTrees.findElement(1089)); }
    void key(uint8_t code) {
        gInput->pushKey(code);
        update();
    }
    // A click on a bank button: the button's centre.
    void clickPrevious() { click(8, 108); }
    // The next button spans x 330..346 and y 100..116, so (338, 108) is its centre, as (8, 108) is
    // for the previous button.
    void clickNext() { click(338, 108); }

    std::string notice() const { return static_cast<TextElement*>(gGuiResources->elementTrees.findElement(1089))->text; }

    GuiElement* strip;
    GuiElement* playPress;
    GuiElement* back;
    LevelSelectElement* widget;
    std::vector<std::unique_ptr<LevelBank>> owned;
    std::vector<LevelBank*> pointers;
};

TEST_F(LevelSelect, SevenLevelsAreCentredInTheStripWithSixConnectors) {
    makeBanks({7, 3});
    widget->select(0, 0);
    std::vector<float> entryX, connectorX;
    for (GuiElement* e : widget->entries)
        if (visible(e)) entryX.push_back(e->rect.x);
    for (ImageElement* c : widget->connectors)
        if (visible(c)) connectorX.push_back(c->rect.x);
    // Entries are 38 pixels apart from 21, and each connector starts 26 pixels after its entry: 21
    // + 26 = 47. Seven entries give six connectors, and a one-level bank gets none.
    EXPECT_EQ(entryX, (std::vector<float>{21, 59, 97, 135, 173, 211, 249}));
    EXPECT_EQ(connectorX, (std::vector<float>{47, 85, 123, 161, 199, 237}));
    EXPECT_EQ(widget->entries[0]->rect.y, 5);

    makeBanks({1, 3});
    widget->select(0, 0);
    for (ImageElement* c : widget->connectors) EXPECT_FALSE(visible(c));
}

TEST_F(LevelSelect, ALockedBankShowsItsNoticeAndTheBankButtonsStopAtTheEnds) {
    // No bank is completed, so bank 1 stays locked.
    makeBanks({3, 4}, {0, 1});  // bank 1 needs one completed bank
    widget->select(0, 0);
    update();
    // At bank 0 the previous button is off, and at the last bank the next button is off.
    EXPECT_FALSE(widget->previousBankButton->flags & ElementFlag::Enabled);
    EXPECT_TRUE(playEnabled());
    EXPECT_FALSE(lockedNoticeShown());

    clickNext();
    EXPECT_EQ(widget->bankIndex, 1);
    EXPECT_EQ(widget->selectedLevel, 0);
    EXPECT_TRUE(lockedNoticeShown());
    EXPECT_FALSE(playEnabled());
    // The fourth child of an entry is the locked sign.
    EXPECT_TRUE(visible(widget->entries[0]->firstChild->nextSibling->nextSibling->nextSibling));  // locked sign
    EXPECT_FALSE(widget->nextBankButton->flags & ElementFlag::Enabled);
    clickNext();  // disabled at the last bank
    EXPECT_EQ(widget->bankIndex, 1);

    owned[1]->unlockRequirement = 0;
    // Levels 0 and 1 are done, so re-entering the bank selects level 2, the first clear bit.
    owned[1]->completedMask = 0b0011;
    clickPrevious();
    clickNext();  // the first uncompleted level of an open bank
    EXPECT_EQ(widget->selectedLevel, 2);
    EXPECT_TRUE(playEnabled());
}

// A locked level's Play looks as shut as it is, and the notice says what opens the level.
TEST_F(LevelSelect, ALockedLevelShutsPlayAndNamesWhatOpensIt) {
    makeBanks({3, 4, 2}, {0, 1, 2});
    // Level 2 needs two completed levels, and only level 0 is done, so the notice names level 1.
    // Bank 1 needs one completed bank and bank 2 needs two, and none is complete.
    owned[0]->levels[2]->unlockRequirement = 2;
    owned[0]->completedMask = 0b001;
    back->flags |= ElementFlag::Enabled;  // the screen is armed
    struct Case {
        int bank, level;
        bool open;
        const char* notice;
    } cases[] = {
        {0, 1, true, ""},
        {0, 2, false, "Complete level 1 to play this one."},
        {1, 0, false, "Complete every level of bank 0 to open this bank."},
        {2, 1, false, "Complete 2 more banks, from bank 0 on, to open this one."},
        {0, 0, true, ""},
    };
    for (const Case& c : cases) {
        widget->select(c.bank, c.level);
        playPress->flags |= ElementFlag::Enabled;  // as the screen's arming leaves it
        update();
        EXPECT_EQ(bool(playPress->flags & ElementFlag::Enabled), c.open) << c.bank << ", " << c.level;
        EXPECT_EQ(lockedNoticeShown(), !c.open) << c.bank << ", " << c.level;
        if (!c.open) {
            EXPECT_EQ(notice(), c.notice);
        }
    }
}

TEST_F(LevelSelect, LeftAtTheFirstAndRightAtTheLastLevelTakeTheKeyAndStay) {
    makeBanks({3, 2});
    widget->select(0, 0);
    // A Left at the first level and a Right at the last are both taken from the queue, so keyCount
    // stays 0. The third Right from level 0 only absorbs the key.
    key(KeyCode::Left);
    EXPECT_EQ(widget->selectedLevel, 0);
    EXPECT_EQ(gInput->keyCount, 0);
    key(KeyCode::Right);
    key(KeyCode::Right);
    key(KeyCode::Right);
    EXPECT_EQ(widget->selectedLevel, 2);
    EXPECT_EQ(gInput->keyCount, 0);
    gInput->pushKey('a');  // of no use here: dropped, and the arrow behind it still acts
    key(KeyCode::Left);
    EXPECT_EQ(widget->selectedLevel, 1);
    EXPECT_EQ(gInput->keyCount, 0);

    widget->select(0, 3);  // one past the end shows the last
    EXPECT_EQ(widget->selectedLevel, 2);
}

TEST_F(LevelSelect, TheNextUnlockedLevelSkipsTheFirstTutorialLevel) {
    makeBanks({2, 2});
    owned[1]->completedMask = 0;
    widget->select(1, 1);
    // From the last level of the last bank the walk wraps round.
    EXPECT_TRUE(widget->stepToNextUnlocked());  // wraps past bank 0 level 0 to bank 1 level 0
    EXPECT_EQ(widget->bankIndex, 1);
    EXPECT_EQ(widget->selectedLevel, 0);
    EXPECT_TRUE(widget->stepToNextUnlocked());
    EXPECT_EQ(widget->selectedLevel, 1);

    // A level locked by its requirement is skipped, so from bank 0 level 0 the walk lands on bank
    // 1 level 0.
    owned[0]->levels[1]->unlockRequirement = 5;  // locked
    widget->select(0, 0);
    EXPECT_TRUE(widget->stepToNextUnlocked());
    EXPECT_EQ(widget->bankIndex, 1);
    EXPECT_EQ(widget->selectedLevel, 0);
}

TEST_F(LevelSelect, OneBuiltInBankHasNoNextLevelAfterItsLast) {
    makeBanks({3});
    widget->select(0, 2);
    // A single bank has nothing after its last level, and the selection stays.
    EXPECT_FALSE(widget->stepToNextUnlocked());
    EXPECT_EQ(widget->selectedLevel, 2);
    widget->select(0, 0);
    EXPECT_TRUE(widget->stepToNextUnfinished());
    EXPECT_EQ(widget->selectedLevel, 1);
}

TEST_F(LevelSelect, BanksOfNoLevelsOrMoreThanTenStayInsideTheStrip) {
    makeBanks({0, 12});
    widget->select(0, 0);
    // An empty bank leaves Play off, the preview without a level and every entry hidden.
    EXPECT_FALSE(playEnabled());
    EXPECT_EQ(widget->preview->level, nullptr);
    for (GuiElement* e : widget->entries) EXPECT_FALSE(visible(e));

    widget->select(1, 11);
    // A twelve-level bank is clamped to the tenth entry, and Right does not move past it.
    EXPECT_EQ(widget->selectedLevel, 9);
    key(KeyCode::Right);
    EXPECT_EQ(widget->selectedLevel, 9);
    for (GuiElement* e : widget->entries) EXPECT_TRUE(visible(e));
    widget->select(1, 9);
    EXPECT_TRUE(widget->stepToNextUnfinished());  // past the tenth, on to the next shown level
    EXPECT_EQ(widget->bankIndex, 1);
    EXPECT_EQ(widget->selectedLevel, 0);
}

// Any earlier bank (or level) completed counts towards a lock: where one of several opens it,
// the notice names the choice, never only the first of them.
TEST_F(LevelSelect, ALockThatAnyOfSeveralOpensSaysSo) {
    // Bank 4's own lock is lifted, so only its levels' locks count. Levels 2 and 3 each need one
    // earlier level completed.
    makeBanks({2, 2, 2, 3, 4}, {0, 0, 1, 2, 1});
    owned[4]->unlockRequirement = 0;
    owned[4]->levels[2]->unlockRequirement = 1;
    owned[4]->levels[3]->unlockRequirement = 1;
    const struct Case {
        int bank, level;
        uint32_t completedInBank1;
        const char* notice;  // empty: open
    } cases[] = {
        {2, 0, 0, "Complete every level of bank 0 or bank 1 to open this bank."},
        {2, 0, 0b11, ""},  // the second bank done, the first not: the third is open
        {3, 0, 0, "Complete 2 more of the banks before it to open this one."},
        {4, 2, 0, "Complete level 0 or level 1 to play this one."},
        {4, 3, 0, "Complete any level before it to play this one."},
    };
    for (const Case& c : cases) {
        // Bank 1's mask is set in every case, so no case inherits progress from the one before.
        owned[1]->completedMask = c.completedInBank1;
        widget->select(c.bank, c.level);
        update();
        // An empty notice marks a case that expects the level open.
        EXPECT_EQ(lockedNoticeShown(), *c.notice != 0) << c.bank << ", " << c.level;
        if (*c.notice) {
            EXPECT_EQ(notice(), c.notice) << c.bank << ", " << c.level;
        }
    }
    // The last of four banks needs one of the three before it, none of which is complete.
    makeBanks({2, 2, 2, 2}, {0, 0, 0, 1});
    widget->select(3, 0);
    update();
    EXPECT_EQ(notice(), "Complete every level of any bank before it to open this one.");
}

}  // namespace
