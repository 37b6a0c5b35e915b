// A GUI fixture with a small bitmap font: letters 10 wide with an advance of 10, a space
// of advance 5 without an image, lines 20 high, and 'q' drawn 2 pixels right of its pen.
#pragma once

#include <memory>
#include <vector>

#include "render/bitmap_font.h"
#include "render/pixel_texture.h"
#include "gui_fixture.h"

class TextFontFixture : public GuiFixture {
protected:
    TextFontFixture() {
        font.lineHeight = 20;
        font.pages[0] = std::make_unique<GlyphPage>();
        auto& glyphs = font.pages[0]->glyphs;
        for (int c = 'a'; c <= 'z'; ++c) glyphs[c].reset(new Glyph{0, 0, 0, uint8_t(c), 0, 10, 20, 10});
        glyphs['q'].reset(new Glyph{0, 2, 0, 'q', 0, 10, 20, 12});
        glyphs[' '].reset(new Glyph{-1, 0, 0, 0, 0, 0, 0, 5});
        font.textures.push_back(&texture);
    }

    // The glyph sprites of one draw of the live tree.
    std::vector<RecordedCall> drawnGlyphs() {
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        return renderer.callsOf("drawSpriteTinted");
    }

    PixelTexture texture;
    BitmapFont font;
};
