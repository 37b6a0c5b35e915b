// The load and save dialogs' list of level-bank files in the user-maps folder: five rows
// shortened with "...", a scroll bar with a draggable thumb and two buttons, and the file-name
// box that a click on a row fills.
#pragma once

#include <string>
#include <vector>

#include "gui/gui_element.h"

class EditBoxElement;
class TextElement;

inline constexpr int kFileRows = 5;

class FileBrowserElement : public GuiElement {
public:
    FileBrowserElement(const Rect& r, EditBoxElement* nameBox);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    bool bound() const;  // every element it works on was found
    void open(bool saveMode);
    void selectName(const char* name);
    void fillRows(int first);
    void updateScrollbar();
    void freeList();

    GuiElement* thumb = nullptr;
    GuiElement* track = nullptr;
    GuiElement* upButton = nullptr;
    GuiElement* downButton = nullptr;
    TextElement* rows[kFileRows] = {};
    EditBoxElement* nameBox;
    int fileCount = 0;                   // the names stored
    std::vector<std::string> fileNames;  // without extension, sorted without regard to case
    std::string folder;                  // ends in a separator
    bool saveMode = false;
    int firstRow = 0;
    int maxFirstRow = 0;
    int trackHeight = 0;
    float rowScale = 1.0f;

private:
    int rowUnderMouse() const;  // firstRow from the pointer over the track
    void setFirstRow(int row);
    void enableOk(bool enabled);
};
