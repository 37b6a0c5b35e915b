// The level select: strip layout, details, the walks to the next level, input and the frame.
#include "game/front_end/level_select_element.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/data/game_data.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/image_element.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/text_element.h"
#include "model/level.h"
#include "model/level_bank.h"

// Counts down in milliseconds. update wraps it back into 0..999, so the pulse repeats once a
// second.
int gLevelSelectPulseTimerMs = 500;
float gLevelSelectPulse = 0.0f;

namespace {
constexpr int kPreviousBankButton = 1065, kNextBankButton = 1067, kEntryStrip = 1100;
constexpr int kEntryTemplate = 54, kPreviewHost = 1088, kBankNameText = 1064;
constexpr int kPlayButton = 51, kPlayPress = 3011, kBackButton = 3010, kLockedNotice = 1089, kLevelNameText = 1103, kFirstPip = 1106;
constexpr int kConnectorRect = 140, kConnectorImage = 7, kLitPipImage = 7, kUnlitPipImage = 10;
constexpr int kEntrySize = 30, kEntryPitch = 38, kConnectorOffset = 26, kConnectorDrop = 11;
// At most ten pips are walked, starting at kFirstPip and following its siblings.
constexpr int kPipCount = 10;
// An entry's children in list order.
constexpr int kCompletedSign = 1, kOpenSign = 2, kLockedSign = 3, kClickArea = 4;

// Index 0 is the first child. Returns null when the parent is null or has too few children.
GuiElement* childAt(GuiElement* parent, int index) {
    GuiElement* c = parent ? parent->firstChild : nullptr;
    for (int i = 0; c && i < index; ++i) c = c->nextSibling;
    return c;
}

void setVisible(GuiElement* e, bool visible) {
    if (!e) return;
    if (visible) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}

void setEnabled(GuiElement* e, bool enabled) {
    if (!e) return;
    if (enabled) e->flags |= ElementFlag::Enabled;
    else e->flags &= ~ElementFlag::Enabled;
}

void setText(int id, const char* text) {
    if (TextElement* e = findTextElement(id)) e->setText(text, true);
}

// Indices outside 0..31 read as unset, which keeps the shift in range.
bool bitSet(uint32_t mask, int i) { return i >= 0 && i < 32 && (mask >> i & 1u); }

// What opens a locked level or bank: `missing` more of the earlier ones completed, whichever
// they are. The earlier ones still open are named when all of them are needed or when the
// choice is between two.
struct LockWords {
    // The five wordings describeMissing picks from: one name, several counted from the first open
    // one, two names, any one, or a bare count.
    const char *allOfOne, *allOfMore, *eitherOfTwo, *anyOne, *anyMore;
};
constexpr LockWords kLevelLock = {"Complete %s to play this one.",
                                  "Complete %d more levels before it, from %s on, to play this one.",
                                  "Complete %s or %s to play this one.", "Complete any level before it to play this one.",
                                  "Complete %d more of the levels before it to play this one."};
constexpr LockWords kBankLock = {"Complete every level of %s to open this bank.",
                                 "Complete %d more banks, from %s on, to open this one.",
                                 "Complete every level of %s or %s to open this bank.",
                                 "Complete every level of any bank before it to open this one.",
                                 "Complete %d more of the banks before it to open this one."};

// missing is how many more are needed, and open lists the earlier ones not yet completed. With
// open {A, B} and missing 1 the text names A or B, and with open {A} and missing 1 it names A.
// With missing 3 and three or fewer open it counts from A, while missing 2 of five open gives only
// the count. Nothing open or nothing missing gives the fallback.
void describeMissing(const LockWords& words, const std::vector<const char*>& open, int missing, const char* fallback,
                     char* out, size_t size) {
    const int choices = static_cast<int>(open.size());
    if (choices == 0 || missing <= 0) std::snprintf(out, size, "%s", fallback);
    else if (missing >= choices && missing == 1) std::snprintf(out, size, words.allOfOne, open[0]);
    else if (missing >= choices) std::snprintf(out, size, words.allOfMore, missing, open[0]);
    else if (missing == 1 && choices == 2) std::snprintf(out, size, words.eitherOfTwo, open[0], open[1]);
    else if (missing == 1) std::snprintf(out, size, "%s", words.anyOne);
    else std::snprintf(out, size, words.anyMore, missing);
}

// An unlockedMask of 0 means the whole bank is shut. The wording then counts completed earlier
// built-in banks against the bank's unlockRequirement; otherwise it counts this bank's completed
// levels before levelIndex against the level's requirement.
void describeLock(const LevelBank& bank, int bankIndex, int levelIndex, char* out, size_t size) {
    std::vector<const char*> open;
    int completed = 0;
    if (bank.unlockedMask == 0) {
        // The b < gBuiltInBankCount test stops at the real banks even when bankIndex is larger.
        for (int b = 0; b < bankIndex && b < gBuiltInBankCount; ++b) {
            if (gBuiltInBanks[b]->isCompleted()) ++completed;
            else open.push_back(gBuiltInBanks[b]->name.text());
        }
        describeMissing(kBankLock, open, bank.unlockRequirement - completed,
                        "Complete the banks before it to open this one.", out, size);
        return;
    }
    for (int i = 0; i < levelIndex; ++i) {
        if (bitSet(bank.completedMask, i)) ++completed;
        else open.push_back(bank.levels[i]->name.text());
    }
    describeMissing(kLevelLock, open, bank.levels[levelIndex]->unlockRequirement - completed,
                    "Complete the levels before it to play this one.", out, size);
}
}  // namespace

// Every element looked up here must exist before the select is made, and anything missing leaves
// bound() false. Without the strip or the template, no entries or connectors are made at all.
LevelSelectElement::LevelSelectElement(const Rect& r) : GuiElement(r) {
    flags &= ~ElementFlag::Enabled;
    if (GuiElement* host = findGuiElement(kPreviewHost)) {
        // The preview fills its host, placed at the host's own origin.
        preview = new LevelPreviewElement(Rect{0, 0, host->rect.w, host->rect.h});
        host->appendChild(preview);
    }
    previousBankButton = findGuiElement(kPreviousBankButton);
    nextBankButton = findGuiElement(kNextBankButton);
    entryStrip = findGuiElement(kEntryStrip);
    GuiElement* entryTemplate = findGuiElement(kEntryTemplate);
    if (!entryStrip || !entryTemplate) return;
    const Rect connector = guiRect(kConnectorRect);
    for (ImageElement*& c : connectors) {
        c = new ImageElement(Rect{0, 0, connector.w, connector.h}, guiImage(kConnectorImage), connector);
        c->flags &= ~ElementFlag::Visible;
        entryStrip->appendChild(c);
    }
    // The entries are clones of the template, added to the strip after the connectors and hidden
    // until refreshBank shows them.
    for (GuiElement*& e : entries) {
        e = entryTemplate->clone();
        e->flags &= ~ElementFlag::Visible;
        entryStrip->appendChild(e);
    }
}

int LevelSelectElement::typeCode() const { return GameElementType::LevelSelect; }

GuiElement* LevelSelectElement::clone() const { return new LevelSelectElement(rect); }

bool LevelSelectElement::bound() const {
    // Only the first entry's click area is checked, since all entries are clones of one template.
    return preview && previousBankButton && nextBankButton && entryStrip && entries[0] && childAt(entries[0], kClickArea);
}

LevelBank* LevelSelectElement::currentBank() const {
    if (!gBuiltInBanks || bankIndex < 0 || bankIndex >= gBuiltInBankCount) return nullptr;
    return gBuiltInBanks[bankIndex];
}

int LevelSelectElement::shownLevelCount() const {
    const LevelBank* bank = currentBank();
    // A bank of 12 levels shows 10, and a missing bank shows 0.
    return bank ? std::clamp(bank->levelCount, 0, kLevelSelectEntries) : 0;
}

void LevelSelectElement::refreshBank() {
    if (!bound()) return;
    // With no banks the index clamps to 0, and currentBank then returns null.
    bankIndex = std::clamp(bankIndex, 0, std::max(0, gBuiltInBankCount - 1));
    LevelBank* bank = currentBank();
    const int count = shownLevelCount();
    // A bank without levels keeps the selection at 0, where showSelectedLevel finds nothing.
    selectedLevel = std::clamp(selectedLevel, 0, std::max(0, count - 1));
    if (gBuiltInBanks) updateBankLocks(gBuiltInBanks, gBuiltInBankCount);
    // Recursive so that the buttons' children follow, since update reads the Enabled flag of
    // whichever of them is hit.
    previousBankButton->setEnabledRecursive(bankIndex != 0);
    nextBankButton->setEnabledRecursive(bankIndex < gBuiltInBankCount - 1);
    setText(kBankNameText, bank ? bank->name.text() : "");

    // Centres the entries: count entries span count·38 − 8 pixels, since the last is 30 wide. A
    // 400-wide strip with 10 entries gives x0 = (400 − 372) / 2 = 14.
    const int x0 = static_cast<int>((entryStrip->rect.w - float(count * kEntryPitch - 8)) * 0.5f);
    for (int i = 0; i < kLevelSelectEntries; ++i) {
        GuiElement* entry = entries[i];
        // The entries are clones of a template stored hidden, which takes no clicks either.
        setVisible(entry, i < count);
        setEnabled(entry, i < count);
        if (i >= count) continue;
        // Exactly one of the three signs shows: completed, open or locked.
        const bool unlocked = bitSet(bank->unlockedMask, i), completed = bitSet(bank->completedMask, i);
        setVisible(childAt(entry, kCompletedSign), unlocked && completed);
        setVisible(childAt(entry, kOpenSign), unlocked && !completed);
        setVisible(childAt(entry, kLockedSign), !unlocked);
        entry->rect.x = float(x0 + kEntryPitch * i);
        entry->rect.y = (entryStrip->rect.h - kEntrySize) * 0.5f;
    }
    // Connector i joins entry i to entry i + 1, so count − 1 of them show. With x0 at 14 the first
    // sits at x 40, 11 pixels below the strip's centre line.
    for (int i = 0; i < kLevelSelectEntries - 1; ++i) {
        ImageElement* c = connectors[i];
        setVisible(c, i < count - 1);
        c->rect.x = float(x0 + kConnectorOffset + kEntryPitch * i);
        c->rect.y = (entryStrip->rect.h - c->rect.h) * 0.5f + kConnectorDrop;
    }
}

void LevelSelectElement::showSelectedLevel() {
    if (!bound()) return;
    const LevelBank* bank = currentBank();
    // Null when there is no bank or the selection lies past the shown levels; the details then
    // show empty and Play stays shut.
    const Level* level =
        bank && selectedLevel >= 0 && selectedLevel < shownLevelCount() ? bank->levels[selectedLevel] : nullptr;
    const bool unlocked = level && bitSet(bank->unlockedMask, selectedLevel);
    setEnabled(findGuiElement(kPlayButton), unlocked);
    // Play looks as it acts: shut for a locked level; open again once the screen is armed.
    if (GuiElement* press = findGuiElement(kPlayPress)) {
        const GuiElement* back = findGuiElement(kBackButton);
        if (!unlocked) setEnabled(press, false);
        else if (back && back->hasFlags(ElementFlag::Enabled)) setEnabled(press, true);
    }
    // The notice is a warning in its own colour: read hidden, it lost Enabled too, and a text
    // that is not Enabled draws grey.
    GuiElement* notice = findGuiElement(kLockedNotice);
    setVisible(notice, level && !unlocked);
    setEnabled(notice, level && !unlocked);
    if (level && !unlocked) {
        // Longer text is cut to fit the 160 bytes.
        char notice[160];
        describeLock(*bank, bankIndex, selectedLevel, notice, sizeof notice);
        setText(kLockedNotice, notice);
    }
    setText(kLevelNameText, level ? level->name.text() : "");
    GuiElement* pip = findGuiElement(kFirstPip);
    // Only Image siblings change. A rating of 3 lights the first three pips and leaves the rest
    // unlit, and no level leaves all of them unlit.
    for (int i = 0; i < kPipCount && pip; ++i, pip = pip->nextSibling)
        if (pip->typeCode() == GuiElementType::Image)
            static_cast<ImageElement*>(pip)->texture = guiImage(level && i < level->rating ? kLitPipImage : kUnlitPipImage);
    preview->level = level;
}

// refreshBank clamps both values before showSelectedLevel reads them.
void LevelSelectElement::select(int bank, int level) {
    bankIndex = bank;
    selectedLevel = level;
    refreshBank();
    showSelectedLevel();
}

// Steps forward from the current level until a level passes the tests, wrapping to the next bank
// and from the last bank to the first. If no level passes, bankIndex and selectedLevel stay as
// they were.
bool LevelSelectElement::walk(bool unfinishedOnly) {
    if (!gBuiltInBanks || gBuiltInBankCount <= 0) return false;
    const int startBank = bankIndex, startLevel = selectedLevel;
    int bank = bankIndex, level = selectedLevel;
    // Each bank is visited at most once more than there are banks, whatever its level count.
    for (int guard = 0; guard <= (gBuiltInBankCount + 1) * kLevelSelectEntries; ++guard) {
        ++level;
        // Past the bank's shown levels, the walk moves to level 0 of the next bank.
        const int count = std::clamp(gBuiltInBanks[bank]->levelCount, 0, kLevelSelectEntries);
        if (level >= count) {
            level = 0;
            if (++bank >= gBuiltInBankCount) bank = 0;
        }
        // The walk is back where it began, so no other level qualifies.
        if (bank == startBank && level == startLevel) return false;
        const LevelBank* b = gBuiltInBanks[bank];
        if (level >= std::clamp(b->levelCount, 0, kLevelSelectEntries)) continue;  // an empty bank
        if (!bitSet(b->unlockedMask, level)) continue;
        if (unfinishedOnly && bitSet(b->completedMask, level)) continue;
        if (!unfinishedOnly && bank == 0 && level == 0) {
            // The first tutorial level is never the next one; with no second bank there is none.
            if (gBuiltInBankCount < 2 || gBuiltInBanks[1]->levelCount < 1) return false;
            // level is still 0 here, so the walk lands on bank 1's first level.
            bank = 1;
        }
        bankIndex = bank;
        selectedLevel = level;
        refreshBank();
        showSelectedLevel();
        return true;
    }
    return false;
}

bool LevelSelectElement::stepToNextUnlocked() { return walk(false); }

bool LevelSelectElement::stepToNextUnfinished() { return walk(true); }

bool LevelSelectElement::hitIs(const GuiElement* hit, const GuiElement* button) const {
    return hit && button && (hit == button || hit == button->firstChild);
}

// The new bank's selection becomes its first level not yet completed, or 0 if all are. Moving
// forward into a bank with nothing unlocked keeps 0, while moving back always searches.
void LevelSelectElement::changeBank(int step) {
    playClickSound();
    bankIndex += step;
    selectedLevel = 0;
    refreshBank();
    const LevelBank* bank = currentBank();
    if (bank && (step < 0 || bank->unlockedMask != 0)) {
        const int count = shownLevelCount();
        for (int i = 0; i < count; ++i)
            if (!bitSet(bank->completedMask, i)) {
                selectedLevel = i;
                break;
            }
    }
    showSelectedLevel();
    GuiElement::update(0);
}

void LevelSelectElement::update(int ms) {
    gLevelSelectPulseTimerMs -= ms;
    // Wraps by whole seconds: a timer of 100 minus a 350 ms frame is −250, and adding 1000 gives
    // 750.
    if (gLevelSelectPulseTimerMs < 0) gLevelSelectPulseTimerMs += ((-gLevelSelectPulseTimerMs + 999) / 1000) * 1000;
    const int t = gLevelSelectPulseTimerMs;
    // A triangle wave: t 500 gives 1, t 750 and t 250 give 0.5, and t 0 gives 0.
    gLevelSelectPulse = t <= 500 ? float(t) * 0.002f : float(1000 - t) * 0.002f;
    GuiElement::update(ms);
    if (!bound()) return;
    // The screen's arming opens Play whatever is selected.
    if (const LevelBank* bank = currentBank();
        bank && selectedLevel < shownLevelCount() && !bitSet(bank->unlockedMask, selectedLevel))
        setEnabled(findGuiElement(kPlayPress), false);

    GuiElement* hit = elementUnderMouse(parent);
    // A hit on a bank button rules out the entries for this frame.
    if (hitIs(hit, previousBankButton) || hitIs(hit, nextBankButton)) {
        gPointerOverClickable = 1;
        // takeLeftPress is called before the Enabled test, so it runs even for a disabled button,
        // which then does nothing.
        if (takeLeftPress() && (hit->flags & ElementFlag::Enabled))
            changeBank(hitIs(hit, previousBankButton) ? -1 : 1);
    } else {
        for (int i = 0; i < kLevelSelectEntries; ++i) {
            // Only an entry's click area counts, not the entry itself or its signs.
            if (!hit || hit != childAt(entries[i], kClickArea)) continue;
            gPointerOverClickable = 1;
            // Hidden entries, past the bank's level count, ignore the press.
            if (takeLeftPress() && (entries[i]->flags & ElementFlag::Visible)) {
                playClickSound();
                selectedLevel = i;
                showSelectedLevel();
            }
            break;
        }
    }

    // Left and Right step through the levels; the screen has no use for the other codes.
    while (const uint8_t key = gInput->popKey()) {
        // Every queued key is popped on each update, so the keys this screen ignores are dropped
        // rather than left for later.
        if (key != KeyCode::Left && key != KeyCode::Right) continue;
        const int target = selectedLevel + (key == KeyCode::Left ? -1 : 1);
        // There is no wrap: Left on the first level and Right on the last do nothing.
        if (target >= 0 && target < shownLevelCount()) {
            selectedLevel = target;
            showSelectedLevel();
        }
    }
}

void LevelSelectElement::draw(Renderer& r) {
    if (!bound() || !(flags & ElementFlag::Visible)) return;
    // The selected entry's frame gets 0 for the pulse, so it stays steady, while an entry under
    // the pointer gets the shared pulse.
    if (selectedLevel >= 0 && selectedLevel < shownLevelCount())
        drawSelectionFrame(r, entries[selectedLevel], 0.0f);
    GuiElement* hit = elementUnderMouse(parent);
    for (int i = 0; i < kLevelSelectEntries; ++i)
        if (i != selectedLevel && hit && hit == childAt(entries[i], kClickArea) && (entries[i]->flags & ElementFlag::Visible))
            drawSelectionFrame(r, entries[i], gLevelSelectPulse);
}
