// Small synthetic board art for the drawing tests: every sheet, image and rectangle the board
// reads, painted in flat colours so that a picture of a level is easy to read and compare.
#pragma once

#include <map>
#include <memory>

#include "game/draw/board_art.h"
#include "gui/gui_lookup.h"
#include "render/render_types.h"

class GuiElement;

class FakeBoardGui : public GuiLookup {
public:
    GuiElement* findElement(int16_t id) override;
    Texture* image(int index) override;
    const Rect* rect(int index) override;
    GuiActionList* actionList(int) override { return nullptr; }
    Transition* transition(int) override { return nullptr; }

    std::map<int, GuiElement*> elements;  // not owned
    std::map<int, Texture*> images;       // not owned
    std::map<int, Rect> rects;
};

// Owns the textures; art.gui points at gui. Fills the scenery catalogue.
struct BoardArtFixture {
    BoardArtFixture();
    ~BoardArtFixture();
    BoardArtFixture(const BoardArtFixture&) = delete;
    BoardArtFixture& operator=(const BoardArtFixture&) = delete;

    FakeBoardGui gui;
    BoardArt art;
};
