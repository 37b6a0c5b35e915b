// The file browser: listing, rows, scroll bar, clicks and the name box.
#include "game/front_end/file_browser_element.h"

#include <algorithm>
#include <cctype>

#include "game/bank_file_name.h"
#include "game/data/game_constants.h"
#include "game/front_end/bank_folder.h"
#include "game/front_end/fitted_text.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/text_element.h"

namespace {
// Implements the file browser. open lists the bank files in folder, drops names isBankFileName
// refuses, sorts them without regard to case and shows the first rows. firstRow is the one
// position the scroll bar, the buttons and dragging move, and fillRows and updateScrollbar turn it
// back into row texts and thumb geometry. Dragging works by capturing the mouse in update, and a
// click on a row copies that row's full name into the name box and enables OK. Most methods return
// early when bound fails, so a browser whose elements are missing does nothing. The numbers are
// element ids.
constexpr int kThumb = 846, kUpButton = 910, kDownButton = 912, kOkButton = 826, kNameFrame = 892;
constexpr int kRowIds[kFileRows] = {841, 858, 869, 880, 891};

// Compares as the letters' lower case, byte by byte.
int compareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // The cast to unsigned char keeps tolower defined for bytes above 127.
        const int x = std::tolower(static_cast<unsigned char>(*a)), y = std::tolower(static_cast<unsigned char>(*b));
        // Stops at the first differing byte or at the shared terminator, so a prefix compares
        // less: "ab" against "abc" gives 0 - 'c', which is below 0.
        if (x != y || !x) return x - y;
    }
}

bool sameNoCase(const std::string& a, const char* b) { return compareNoCase(a.c_str(), b) == 0; }

void setEnabled(GuiElement* e, bool enabled) {
    // A null element is skipped, so an id the interface data lacks changes nothing.
    if (!e) return;
    if (enabled) e->flags |= ElementFlag::Enabled;
    else e->flags &= ~ElementFlag::Enabled;
}
}  // namespace

FileBrowserElement::FileBrowserElement(const Rect& r, EditBoxElement* box) : GuiElement(r), nameBox(box) {
    flags &= ~ElementFlag::Enabled;
    folder = userMapsFolder();
    thumb = findGuiElement(kThumb);
    track = findGuiElement(gameConstant(GameConstant::ScrollTrack));
    upButton = findGuiElement(kUpButton);
    downButton = findGuiElement(kDownButton);
    for (int i = 0; i < kFileRows; ++i) {
        GuiElement* row = findGuiElement(kRowIds[i]);
        // Only a text element that has a parent is taken as a row; otherwise the slot stays null
        // and bound fails.
        if (row && row->typeCode() == GuiElementType::Text && row->parent) rows[i] = static_cast<TextElement*>(row);
    }
    // The track height is read once here; open derives rowScale from it.
    trackHeight = track ? static_cast<int>(track->rect.h) : 0;
}

int FileBrowserElement::typeCode() const { return GameElementType::FileBrowser; }

// The copy is built from rect and nameBox, so it looks its elements up again and shares the same
// name box.
GuiElement* FileBrowserElement::clone() const { return new FileBrowserElement(rect, nameBox); }

bool FileBrowserElement::bound() const {
    for (const TextElement* row : rows)
        if (!row) return false;
    // The thumb needs a parent because updateScrollbar sizes the thumb to it when there is nothing
    // to scroll.
    return thumb && thumb->parent && track && upButton && downButton && nameBox;
}

void FileBrowserElement::enableOk(bool enabled) {
    if (GuiElement* ok = findGuiElement(kOkButton)) ok->setEnabledRecursive(enabled);
}

void FileBrowserElement::open(bool save) {
    // The folder is ensured and focus cleared even when bound fails.
    ensureFolder(folder);
    gFocusedEditBox = nullptr;
    saveMode = save;
    if (!bound()) return;
    // Only in save mode does the name box get focus and become editable together with its frame;
    // in load mode it is filled by clicking rows.
    if (saveMode) gFocusedEditBox = nameBox;
    setEnabled(nameBox, saveMode);
    setEnabled(findGuiElement(kNameFrame), saveMode);

    freeList();
    fileNames = listBankFiles(folder);
    // A name a load would refuse is not offered: the player of a Load dialog could not rename it.
    std::erase_if(fileNames, [](const std::string& name) { return !isBankFileName(name.c_str()); });
    std::sort(fileNames.begin(), fileNames.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a.c_str(), b.c_str()) < 0; });
    fileCount = static_cast<int>(fileNames.size());
    fillRows(0);
    // The box starts empty and OK disabled until a row is clicked, or, in save mode, until update
    // sees text in the box.
    nameBox->setText("", true);
    enableOk(false);

    firstRow = 0;
    // With 5 rows, 12 files give maxFirstRow 7, and 5 or fewer give 0. rowScale is the track
    // pixels per row: a 100-pixel track with 12 files gives 100/12, about 8.33, and with no files
    // 100/5 = 20.
    maxFirstRow = fileCount > kFileRows - 1 ? fileCount - kFileRows : 0;
    rowScale = float(trackHeight) / float(maxFirstRow + kFileRows);
    updateScrollbar();
}

void FileBrowserElement::fillRows(int first) {
    if (!bound()) return;
    int filled = 0;
    // Rows are filled while both a row and a file remain, and a negative first fills none.
    // Leftover rows get a disabled parent and empty text, and update ignores clicks on them.
    for (int i = 0; i < kFileRows && first >= 0 && first + i < fileCount; ++i, ++filled) {
        TextElement* row = rows[i];
        setEnabled(row->parent, true);
        const std::string& name = fileNames[size_t(first + i)];
        // With a font, a name wider than the row is cut with "..."; the full name stays in
        // fileNames for the name box.
        row->setText(row->font ? fitWithEllipsis(*row->font, row->scale, name.c_str(), int(row->rect.w)).c_str()
                               : name.c_str(),
                     true);
    }
    for (int i = filled; i < kFileRows; ++i) {
        setEnabled(rows[i]->parent, false);
        rows[i]->setText("", true);
    }
}

void FileBrowserElement::updateScrollbar() {
    if (!bound()) return;
    if (maxFirstRow != 0) {
        // The thumb is kFileRows rows tall in track pixels and never under 2. At scale 8.33 it is
        // 41 pixels, and at firstRow 7 it sits at y 58, ending at 99 inside the 100-pixel track.
        const int a = static_cast<int>(float(kFileRows) * rowScale);
        thumb->rect.h = float(a < 2 ? 2 : a);
        thumb->rect.y = float(static_cast<int>(float(firstRow) * rowScale));
        // The thumb's first child is stretched with it.
        if (thumb->firstChild) thumb->firstChild->rect.h = thumb->rect.h;
        setEnabled(thumb, true);
        setEnabled(upButton, true);
        setEnabled(downButton, true);
    } else {
        // Nothing to scroll: the thumb fills its parent, and the thumb and both buttons are
        // disabled.
        thumb->rect.y = 0;
        thumb->rect.h = thumb->parent->rect.h;
        if (thumb->firstChild) thumb->firstChild->rect.h = thumb->rect.h;
        setEnabled(thumb, false);
        setEnabled(upButton, false);
        setEnabled(downButton, false);
    }
}

// Finds the name regardless of case, scrolls so it is the top row (clamped), and puts name as
// passed, not the stored spelling, into the box. An unknown name changes nothing.
void FileBrowserElement::selectName(const char* name) {
    if (!bound() || !name) return;
    for (int i = 0; i < fileCount; ++i) {
        if (!sameNoCase(fileNames[size_t(i)], name)) continue;
        setFirstRow(i);
        nameBox->setValue(name);
        return;
    }
}

void FileBrowserElement::setFirstRow(int row) {
    // The clamp keeps firstRow within 0..maxFirstRow, so a drag past either end of the track, or a
    // button press at an end, stays at that end.
    firstRow = std::clamp(row, 0, maxFirstRow);
    fillRows(firstRow);
    updateScrollbar();
}

int FileBrowserElement::rowUnderMouse() const {
    // The pointer's height above the track's top, less half the thumb so the thumb's middle
    // follows the pointer, divided by rowScale. At scale 8.33 with a 41-pixel thumb, a pointer 50
    // pixels down gives (50 - 20.5) / 8.33 = 3.54, which becomes 3. setFirstRow clamps the result.
    return static_cast<int>((float(gInput->mouseY) - track->absoluteY - thumb->rect.h * 0.5f) / rowScale);
}

void FileBrowserElement::update(int ms) {
    GuiElement::update(ms);
    if (!bound()) return;
    const bool held = gInput->previousButtons & MouseButton::Left;
    if (held) {
        // Pressing on the thumb starts a drag by capturing the mouse, but only when there is
        // something to scroll and no drag is already under way.
        if (mouseInside(thumb) && maxFirstRow > 0 && gMouseCaptureElement != this) {
            captureMouse();
            playClickSound();
        }
        // While captured, each update moves firstRow to follow the pointer.
        if (gMouseCaptureElement == this) {
            gPointerOverClickable = 1;
            setFirstRow(rowUnderMouse());
        } else if (gInput->pressedButtons & MouseButton::Left) {
            GuiElement* hit = elementUnderMouse(gGuiRoot);
            // A press on the track jumps there, then captures so the drag continues from the jump.
            if (hit && hit == track) {
                takeLeftPress();
                setFirstRow(rowUnderMouse());
                captureMouse();
                playClickSound();
            } else if (hit && (hit == upButton->firstChild || hit == downButton->firstChild)) {
                takeLeftPress();
                playClickSound();
                setFirstRow(firstRow + (hit == upButton->firstChild ? -1 : 1));
            } else if (hit) {
                for (int i = 0; i < kFileRows; ++i) {
                    // A hit on a row's parent, or on any child of that parent, counts as that row.
                    // The press is taken even for an empty row, but only an enabled row with a
                    // file fills the box and enables OK.
                    if (hit->parent != rows[i]->parent && hit != rows[i]->parent) continue;
                    takeLeftPress();
                    if (rows[i]->parent->flags & ElementFlag::Enabled && firstRow + i < fileCount) {
                        playClickSound();
                        nameBox->setText(fileNames[size_t(firstRow + i)].c_str(), true);
                        enableOk(true);
                    }
                    break;
                }
            }
        }
    } else if (gMouseCaptureElement == this) {
        // Letting go of the button ends a drag.
        releaseMouse();
    }
    // In save mode OK follows whether the box holds text; in load mode it keeps what the last row
    // click set.
    if (saveMode) enableOk(nameBox->length > 0);
}

void FileBrowserElement::draw(Renderer&) {
    // Nothing is painted here; the pointer over the track is only marked clickable.
    if (bound() && elementUnderMouse(gGuiRoot) == track) gPointerOverClickable = 1;
}

void FileBrowserElement::freeList() {
    fileNames.clear();
    fileCount = 0;
}
