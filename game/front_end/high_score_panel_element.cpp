// The high-score panel: the slides, the difficulty buttons and the rows' drawing.
#include "game/front_end/high_score_panel_element.h"

#include <algorithm>
#include <cstdio>

#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/high_score_table.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "render/bitmap_font.h"

namespace {
constexpr int kTitleText = 1949, kPreviousButton = 1950, kNextButton = 1952, kTableArea = 1963;
constexpr int kTopRowFont = 0, kRowFont = 2;
// The top row takes 550 ms and row r from 1 takes 600 + 50·(r − 1) ms, so row 9 takes 1000 ms and
// the lower rows arrive one after another.
constexpr int kTopRowMs = 550, kFirstRowMs = 600, kRowStaggerMs = 50;
// Pixel offsets inside the table area: the rank sits at the row's x, the score 32 to the right and
// the name 128 to the right. The top row is at y 12 and row r from 1 at 52 + 18·(r − 1), so row 9
// is at 196.
constexpr int kScoreX = 32, kNameX = 128, kTopRowY = 12, kRowsY = 52, kRowPitch = 18;
// Indexed by difficulty − 1, as gHighScoreTables is.
constexpr const char* kDifficultyNames[kTimedDifficulties] = {"Nice 'n' Easy", "Normal", "A Bit Tricky", "Fiendish"};

BitmapFont* font(int index) { return gGuiResources ? gGuiResources->fonts.at(index) : nullptr; }

// Gives 0 when there is no font, so a missing font leaves the name column unmeasured.
int widthOf(int fontIndex, const char* text) {
    const BitmapFont* f = font(fontIndex);
    return f ? static_cast<int>(f->measure(text)) : 0;
}
}  // namespace

HighScorePanelElement::HighScorePanelElement(const Rect& r) : GuiElement(r) {
    flags &= ~ElementFlag::Enabled;
    previousButton = findGuiElement(kPreviousButton);
    nextButton = findGuiElement(kNextButton);
    titleText = findGuiElement(kTitleText);
    tableArea = findGuiElement(kTableArea);
    // The table area's rect is copied now, so a later change to the area's rect does not reach
    // this copy.
    if (tableArea) clipRect = new Rect(tableArea->rect);
}

int HighScorePanelElement::typeCode() const { return GameElementType::HighScorePanel; }

GuiElement* HighScorePanelElement::clone() const { return new HighScorePanelElement(rect); }

bool HighScorePanelElement::bound() const { return previousButton && nextButton && titleText && tableArea; }

// The rows now arriving become the leaving set. They start where they settle and move one panel
// width away: right when the new table enters from the left, left otherwise. For example, targetX
// 36 on a 300-wide panel entering from the left leaves to 336. Before the first slide the arriving
// rows have no table, so the leaving set draws nothing.
void HighScorePanelElement::slideTo(bool enterFromLeft) {
    if (!bound()) return;
    const float w = rect.w;
    for (int r = 0; r < kScoreRows; ++r) {
        leavingRows[r] = arrivingRows[r];
        leavingRows[r].startX = arrivingRows[r].targetX;
        leavingRows[r].targetX = static_cast<int>(float(arrivingRows[r].targetX) + (enterFromLeft ? w : -w));
    }
    difficulty = std::clamp(difficulty, 1, kTimedDifficulties);
    // A title element of any other type keeps its text.
    if (titleText->typeCode() == GuiElementType::Text || titleText->typeCode() == GuiElementType::WobbleText)
        static_cast<TextElement*>(titleText)->setText(kDifficultyNames[difficulty - 1], true);
    const HighScoreTable* table = &gHighScoreTables[difficulty - 1];
    const float area = tableArea->rect.w;
    const int start = static_cast<int>(enterFromLeft ? -area : area);
    // One column place for every row of every table, so that the columns stand still as the
    // tables slide past each other.
    int widest = 0;
    for (const HighScoreTable& t : gHighScoreTables)
        for (int i = 0; i < kHighScoreEntries; ++i)
            widest = std::max(widest, widthOf(i == 0 ? kTopRowFont : kRowFont, t.names[i].text()));
    // Centres rank, score and the widest name in the area. An area of 300 with a widest name of
    // 100 gives (300 − 100 − 128) / 2 = 36, and names too wide for the area give 0.
    const int x = std::max(0, static_cast<int>((area - float(widest) - kNameX) * 0.5f));
    // The fields in order are startX, targetX, timeLeftMs, durationMs and table. The new rows
    // start one area width off the side they enter from.
    arrivingRows[0] = {start, x, kTopRowMs, kTopRowMs, table};
    // Each leaving row gets the timing of its arriving row, so both copies of a row move together.
    leavingRows[0].timeLeftMs = leavingRows[0].durationMs = kTopRowMs;
    for (int r = 1; r < kScoreRows; ++r) {
        const int ms = kFirstRowMs + kRowStaggerMs * (r - 1);
        arrivingRows[r] = {start, x, ms, ms, table};
        leavingRows[r].timeLeftMs = leavingRows[r].durationMs = ms;
    }
}

void HighScorePanelElement::setDifficulty(int d) {
    difficulty = std::clamp(d, 1, kTimedDifficulties);
    // Unlike step, this plays no click sound and changes neither gTimedDifficulty nor the kept
    // setting.
    slideTo(true);
}

void HighScorePanelElement::step(int change, bool enterFromLeft) {
    playClickSound();
    difficulty += change;
    // The difficulty wraps: 1 − 1 gives 4, and 4 + 1 gives 1.
    if (difficulty < 1) difficulty = kTimedDifficulties;
    if (difficulty > kTimedDifficulties) difficulty = 1;
    slideTo(enterFromLeft);
    gTimedDifficulty = difficulty;
    keepChosenSetting();
}

void HighScorePanelElement::update(int ms) {
    GuiElement::update(ms);
    if (!bound()) return;
    GuiElement* hit = elementUnderMouse(parent);
    // The button's first child counts too, so a pointer over its label still hits it.
    const auto on = [hit](const GuiElement* button) { return hit && (hit == button || hit == button->firstChild); };
    if (on(previousButton) || on(nextButton)) {
        gPointerOverClickable = 1;
        if (takeLeftPress()) {
            // Previous brings the new table in from the right, next from the left.
            if (on(previousButton)) step(-1, false);
            else step(1, true);
        }
    }
    // The timers stop at 0, where drawRows puts each row at its targetX.
    for (int r = 0; r < kScoreRows; ++r) {
        arrivingRows[r].timeLeftMs = std::max(0, arrivingRows[r].timeLeftMs - ms);
        leavingRows[r].timeLeftMs = std::max(0, leavingRows[r].timeLeftMs - ms);
    }
}

void HighScorePanelElement::drawRows(Renderer& r, const ScoreRowSlide* rows) {
    if (!rows[0].table) return;
    const float ax = tableArea->absoluteX, ay = tableArea->absoluteY;
    for (int i = 0; i < kScoreRows; ++i) {
        const ScoreRowSlide& row = rows[i];
        if (!row.table) continue;
        BitmapFont* f = font(i == 0 ? kTopRowFont : kRowFont);
        if (!f) continue;
        // k runs from 1 down to 0 over the slide, and x = k²·start + (1 − k²)·target, so a row
        // moves fast at first and slows at the end. Halfway, k = 0.5, so start −300 and target 36
        // give −75 + 27 = −48. A zero duration puts the row straight at its target.
        const float k = row.durationMs > 0 ? float(row.timeLeftMs) / float(row.durationMs) : 0.0f;
        const int x = static_cast<int>(k * k * float(row.startX) + (1.0f - k * k) * float(row.targetX));
        const float y = ay + float(i == 0 ? kTopRowY : kRowsY + kRowPitch * (i - 1));
        char text[32];
        std::snprintf(text, sizeof text, "%d.", i + 1);
        f->drawText(&r, text, ax + float(x), y);
        std::snprintf(text, sizeof text, "%d", row.table->scores[i]);
        f->drawText(&r, text, ax + float(x + kScoreX), y);
        f->drawText(&r, row.table->names[i].text(), ax + float(x + kNameX), y);
    }
}

void HighScorePanelElement::drawSelf(Renderer& r) {
    if (!bound()) return;
    // The arriving rows are drawn after the leaving ones, over them where they cross.
    drawRows(r, leavingRows);
    drawRows(r, arrivingRows);
}
