// GUI resource set reader: a small set of every record type read back into widgets that
// draw, the lookups, and malformed data refused without leaving anything half built.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "../render/image_fixtures.h"
#include "core/file_stream.h"
#include "core/memory_stream.h"
#include "gui/button_element.h"
#include "gui/colour_box_element.h"
#include "gui/image_element.h"
#include "gui/point_list_element.h"
#include "gui/resource_set.h"
#include "gui/element_actions.h"
#include "gui/runner_actions.h"
#include "gui/shape_element.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"
#include "gui_fixture.h"
#include "render/bitmap_font.h"
#include "render/texture.h"
#include "resource_set_bytes.h"

namespace {

// makePng asks this for each pixel and channel. Channels 0 and 3 get 255 and the rest get 0, which
// is why image 0's first pixel reads back with r 255.
unsigned opaqueRed(int, int, int k) { return k == 0 || k == 3 ? 255 : 0; }

GuiBytes identityMatrix() {
    GuiBytes b;
    // k % 4 == 0 holds for k = 0, 4 and 8, giving the nine floats of a 3×3 identity in row order.
    for (int k = 0; k < 9; ++k) b.f32(k % 4 == 0 ? 1.0f : 0.0f);
    return b;
}

// Image 0 is embedded with three trailing bytes inside its length; image 1 recolours it.
GuiBytes validImages() {
    const Bytes png = makePng(2, 2, 6, 8, opaqueRed);
    GuiBytes b;
    // The count is 2. The -1 marks an embedded image, followed by its byte length. That length is
    // the PNG size plus 3, so the reader has to skip the three trailing bytes to start image 1 at
    // the right place.
    b.i16(2).i16(-1).u32(uint32_t(png.size() + 3)).raw(png).u8(1).u8(2).u8(3);
    // Image 1 names image 0, an earlier one, followed by a matrix. The malformed cases refuse a
    // recolour naming itself or a later image.
    b.i16(0).raw(identityMatrix());
    return b;
}

// Tree 0 (lookup id 50) holds one element of every record type; tree 1 (lookup id 60)
// holds four plain elements with the flag bytes 0x40, 0x80, 0xC0 and 0xE0.
GuiBytes validTrees() {
    GuiBytes b;
    // Every element record is the head from element(), then the fields of its record type, then a
    // child count and that many child records. The low nibble of the flag byte is the record type,
    // as 0xCB and 0xCF show in the malformed cases.
    b.i16(2);
    // The root of tree 0 has ten children: 100 to 108 and the scaling group with id 1.
    b.element(50, 0, 0, 640, 480, 0xC0).i16(10);
    // Image element: image 0, rect 1, no children. The test reads these back as texture and
    // sourceRect.
    b.element(100, 10, 10, 20, 20, 0xC1).i16(0).i16(1).i16(0);
    // The four colour bytes come back as 0x80112233, so the first byte read is the top byte.
    b.element(101, 40, 10, 20, 20, 0xC2).u8(0x80).u8(0x11).u8(0x22).u8(0x33).i16(0);
    b.element(102, 0, 40, 100, 20, 0xC3).text("aa").i16(0).i16(0).f32(0.8f).u8(0).i16(0);
    // The text flags stored here are not what the element ends with: since "a" holds no tags, the
    // test expects flags 0.
    b.element(103, 0, 60, 100, 20, 0xC9).text("a").i16(0).i16(0x20).f32(1.5f);
    // The colour bytes give 0xFF102030. The test expects wobbleAmplitude 3 and wobblePeriod 50
    // from the bytes that follow. The final i16 is the child count.
    b.u8(0xFF).u8(0x10).u8(0x20).u8(0x30).u8(1).u8(3).i16(50).i16(0);
    b.element(104, 0, 80, 20, 20, 0xC7);
    // The button's twelve image and rect indexes, with -1 for none.
    // BuildsTheWidgetOfEachRecordType checks where each one lands.
    for (int v : {0, 1, 0, 1, 0, 1, -1, -1, -1, -1, 5, 1}) b.i16(v);
    b.i16(0);
    b.element(105, 0, 100, 20, 20, 0xC6).u8(ShapeKind::RectangleOutline).u8(0).u8(3);
    // Colour bytes FF FF 00 00 give 0xFFFF0000, then no children.
    b.u8(0xFF).u8(0xFF).u8(0).u8(0).i16(0);
    b.element(106, 0, 120, 20, 20, 0xC8).i16(0).i16(0).i16(ImageFlag::TileX | ImageFlag::TileY);
    // Tile scales 2 and 4, then no children.
    b.f32(2.0f).f32(4.0f).i16(0);
    // Entries name 7, 9 (no such child) and 8: the search goes on from child 7.
    b.element(107, 0, 140, 20, 20, 0xCA).i16(3);
    for (int id : {7, 9, 8}) {
        b.i16(id);
        // Each entry is a child id and eight values id*10+1 to id*10+8, so the entry for 8 holds
        // 81 up to 88.
        for (int k = 1; k <= 8; ++k) b.i16(id * 10 + k);
    }
    // Children 7 and 8 exist, so the entry naming 9 finds none, and the one naming 8 finds the
    // second child.
    b.i16(2).element(7, 0, 0, 1, 1, 0xC0).i16(0).element(8, 0, 0, 1, 1, 0xC0).i16(0);
    b.element(108, 0, 160, 20, 20, 0xC4);
    // Six indexes. The 7 is past the two images, so the slot it fills stays null.
    for (int v : {0, 1, 1, 0, -1, 7}) b.i16(v);
    b.i16(0);
    b.element(1, 0, 0, 10, 10, 0xC5).i16(0);  // a lookup id that is also a tree index
    // Tree 1's root, id 60, with the four children below.
    b.element(60, 0, 0, 10, 10, 0xC0).i16(4);
    int id = 200;
    // The high bits map as 0x40 to no flags, 0x80 to Visible, 0xC0 to Visible and Enabled, and
    // 0xE0 to these plus NoHitTest.
    for (int recordFlags : {0x40, 0x80, 0xC0, 0xE0}) b.element(id++, 0, 0, 1, 1, recordFlags).i16(0);
    return b;
}

GuiSections validSections() {
    GuiSections s;
    // One string of two code units. 'h' and the low byte of 0x169, which is 0x69, read back as
    // "hi".
    s.strings.i16(1).i16(2).i16('h').i16(0x169);  // only the low byte of a code unit is kept
    s.images = validImages();
    // Two rects, (0,0,2,2) and (1,1,1,1). That is why rect 1 reads back with x 1.
    s.rects.i16(2).i16(0).i16(0).i16(2).i16(2).i16(1).i16(1).i16(1).i16(1);
    // Line height 20, one texture, page 0 with the glyph 'a', its texture image 0.
    s.fonts.i16(1).i16(20).u8(1).u8(1).u8(0).u8(1);
    for (int v : {int('a'), 0, 10, 0, 0, 0, 0, 2, 2}) s.fonts.u8(v);
    s.fonts.i16(0);
    s.trees = validTrees();
    // One transition holding one track for element 101 with two keys. The test checks each
    // read-back value.
    s.transitions.i16(1).i16(1).i16(101).u8(5).i16(2);
    s.transitions.i16(0).i16(-1).i16(10).i16(20).u8(0).u8(0x81).u8(0x40);
    s.transitions.i16(5).i16(0).i16(30).i16(40).u8(2).u8(0x40).f32(0.5f);
    // Two lists. The first holds three actions: kind 4096 with code 0x7001, kind 4 naming element
    // 102 with text "bb", and kind 8192. The test reads them back as SendCommand, SetText and
    // StartTransition.
    s.actions.i16(2).i16(3).i16(4096).i16(0x7001).i16(4).i16(102).text("bb").i16(8192).i16(0).u8(1);
    // A count of -1 reads as an empty list.
    s.actions.i16(-1);
    return s;
}

class ResourceSetTest : public GuiFixture {
protected:
    // The bytes are kept in data so the stream's buffer stays alive for the whole load. consumed
    // records how far the reader got.
    bool load(std::vector<char> bytes) {
        data = std::move(bytes);
        MemoryStream stream(data.data(), 0, int(data.size()));
        const bool ok = set.load(stream);
        consumed = stream.position;
        return ok;
    }
    template <class T>
    T* element(int id) {
        // Returns null when the id is not found or the element is not a T.
        return dynamic_cast<T*>(set.elementTrees.findElement(id));
    }

    RecordingRenderer pixels{640, 480, RendererKind::PixelsOnly};  // current: textures in memory
    std::vector<char> data;
    int consumed = 0;
    GuiResourceSet set;
};

TEST_F(ResourceSetTest, ReadsEverySectionToTheEnd) {
    ASSERT_TRUE(load(validSections().joined()));
    // consumed equal to the size means no section left bytes unread.
    EXPECT_EQ(consumed, int(data.size()));
    ASSERT_EQ(set.strings.count(), 1);
    EXPECT_EQ(*set.strings.at(0), "hi");
    ASSERT_EQ(set.images.count(), 2);
    EXPECT_EQ(set.images.at(1)->width, 2);
    EXPECT_EQ(set.images.at(0)->pixels[0].r, 255);
    // Indexes outside the section give null instead of failing.
    EXPECT_EQ(set.images.at(2), nullptr);
    EXPECT_EQ(set.images.at(-1), nullptr);
    ASSERT_EQ(set.rects.count(), 2);
    EXPECT_EQ(set.rects.at(1)->x, 1.0f);
    ASSERT_EQ(set.fonts.count(), 1);
    EXPECT_EQ(set.fonts.at(0)->lineHeight, 20);
    EXPECT_EQ(set.fonts.at(0)->textures, std::vector<Texture*>{set.images.at(0)});
    // The font only has 'a', so finding 'A' depends on the case fallback.
    EXPECT_NE(set.fonts.at(0)->glyphFor('A'), nullptr);  // case fallback
    EXPECT_EQ(set.elementTrees.count(), 2);
}

TEST_F(ResourceSetTest, ReadsLittleEndianFromAFileAndKeepsTheStreamsOrder) {
    const std::vector<char> bytes = validSections().joined();
    // The same bytes go through a real file to check that the file stream reads them like the
    // memory stream does.
    const std::string path = (std::filesystem::temp_directory_path() / "gui_resource_set_test.bin").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    {
        FileStream file(path.c_str(), false);
        const unsigned char order = file.byteOrderFlag;
        ASSERT_TRUE(set.load(file));
        EXPECT_EQ(file.position, int(bytes.size()));
        // The test requires the stream's byte-order flag to read the same after load as it did
        // before.
        EXPECT_EQ(file.byteOrderFlag, order);
    }
    std::remove(path.c_str());
    EXPECT_EQ(set.images.at(1)->width, 2);
    EXPECT_EQ(set.elementTrees.findElement(203)->lookupId, 203);
}

TEST_F(ResourceSetTest, BuildsTheWidgetOfEachRecordType) {
    ASSERT_TRUE(load(validSections().joined()));
    auto* image = element<ImageElement>(100);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture, set.images.at(0));
    EXPECT_EQ(image->sourceRect.x, 1.0f);
    EXPECT_EQ(image->rect.x, 10.0f);
    ASSERT_NE(element<ColourBoxElement>(101), nullptr);
    EXPECT_EQ(element<ColourBoxElement>(101)->colour, 0x80112233u);

    auto* fitted = element<TextElement>(102);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->typeCode(), GuiElementType::Text);
    EXPECT_STREQ(fitted->text, "aa");
    EXPECT_EQ(fitted->textFlags, TextFlag::FitScale);  // added for a scale other than 1
    EXPECT_FLOAT_EQ(fitted->scale, 0.8f);

    auto* coloured = element<WobbleTextElement>(103);
    ASSERT_NE(coloured, nullptr);
    EXPECT_EQ(coloured->colour, 0xFF102030u);
    EXPECT_EQ(coloured->textFlags, 0);  // Styled replaced: the text holds no tags
    EXPECT_EQ(coloured->wobbleAmplitude, 3);
    EXPECT_EQ(coloured->wobblePeriod, 50);
    EXPECT_FLOAT_EQ(coloured->maxScale, 1.5f);

    auto* withRects = dynamic_cast<ButtonElement*>(set.elementTrees.findElement(104));
    ASSERT_NE(withRects, nullptr);
    EXPECT_EQ(withRects->hover.match, set.images.at(1));
    EXPECT_EQ(withRects->hover.rect, set.rects.at(1));
    EXPECT_EQ(withRects->disabled.match, nullptr);
    // No pressed match: the normal images, but the pressed rect as stored.
    EXPECT_EQ(withRects->pressed.match, set.images.at(0));
    EXPECT_EQ(withRects->pressed.replacement, set.images.at(1));
    EXPECT_EQ(withRects->pressed.rect, set.rects.at(1));

    auto* plainButton = dynamic_cast<ButtonElement*>(set.elementTrees.findElement(108));
    ASSERT_NE(plainButton, nullptr);
    EXPECT_EQ(plainButton->hover.match, set.images.at(1));
    EXPECT_EQ(plainButton->disabled.replacement, nullptr);  // index 7 is outside the images
    EXPECT_EQ(plainButton->pressed.match, set.images.at(0));
    EXPECT_EQ(plainButton->normal.rect, nullptr);

    auto* shape = element<ShapeElement>(105);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->shape, ShapeKind::RectangleOutline);
    EXPECT_EQ(shape->lineWidth, 3);
    EXPECT_EQ(shape->colour, 0xFFFF0000u);

    auto* tiled = element<ImageElement>(106);
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->imageFlags, ImageFlag::TileX | ImageFlag::TileY);
    EXPECT_EQ(tiled->tileScaleX, 2.0f);
    EXPECT_EQ(tiled->tileScaleY, 4.0f);

    auto* points = element<PointListElement>(107);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->entries.size(), 3u);
    // Entries are matched to children by id: 7 is the first child, 9 has no match, and 8 is the
    // second child.
    EXPECT_EQ(points->entries[0].child, points->firstChild);
    EXPECT_EQ(points->entries[1].child, nullptr);
    EXPECT_EQ(points->entries[2].child, points->firstChild->nextSibling);
    EXPECT_EQ(points->entries[2].x1, 81);
    EXPECT_EQ(points->entries[2].y4, 88);
}

TEST_F(ResourceSetTest, RecordFlagsGiveVisibleEnabledAndNoHitTest) {
    ASSERT_TRUE(load(validSections().joined()));
    using namespace ElementFlag;
    const struct {
        int id;
        uint32_t flags;
    } cases[] = {{200, 0}, {201, Visible}, {202, Visible | Enabled}, {203, Visible | Enabled | NoHitTest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(set.elementTrees.findElement(c.id), nullptr);
        EXPECT_EQ(set.elementTrees.findElement(c.id)->flags, c.flags);
    }
}

TEST_F(ResourceSetTest, IdsBelowTheTreeCountNameTrees) {
    ASSERT_TRUE(load(validSections().joined()));
    GuiElement* tree0 = set.elementTrees.at(0);
    GuiElement* tree1 = set.elementTrees.at(1);
    EXPECT_EQ(set.elementTrees.findElement(0), tree0);
    // An id below the tree count of 2 names a tree, so 1 finds tree 1 and not the scaling group
    // with lookup id 1.
    EXPECT_EQ(set.elementTrees.findElement(1), tree1);  // not the scaling group with lookup id 1
    EXPECT_EQ(set.elementTrees.findElement(60), tree1);
    EXPECT_EQ(set.elementTrees.findElement(203)->lookupId, 203);
    EXPECT_EQ(set.elementTrees.findElement(999), nullptr);
    // The id is not cut to 16 bits: 0x10001 finds nothing, where id 1 would find tree 1.
    EXPECT_EQ(set.elementTrees.findElement(0x10001), nullptr);  // not read as id 1
    // findDescendant searches inside one tree, so the scaling group with id 1 is found within tree
    // 0. It returns null for an id the tree lacks and for a tree index past the end.
    ASSERT_NE(set.findDescendant(0, 1), nullptr);
    EXPECT_EQ(set.findDescendant(0, 1)->typeCode(), GuiElementType::ScalingGroup);
    EXPECT_EQ(set.findDescendant(1, 100), nullptr);
    EXPECT_EQ(set.findDescendant(5, 100), nullptr);
}

TEST_F(ResourceSetTest, BuildsTransitionsAndActionListsOnTheTrees) {
    ASSERT_TRUE(load(validSections().joined()));
    ASSERT_EQ(set.transitions.count(), 1);
    const Transition& transition = *set.transitions.at(0);
    EXPECT_EQ(transition.length, 6);
    ASSERT_EQ(transition.tracks.size(), 1u);
    const TransitionTrack& track = *transition.tracks[0];
    EXPECT_EQ(track.element, set.elementTrees.findElement(101));
    EXPECT_EQ(track.anchor, 5);
    ASSERT_EQ(track.keyCount, 2);
    const TransitionKey& first = *track.keys;
    const TransitionKey& second = *first.next;
    EXPECT_EQ(first.opacity, 0x40);
    EXPECT_EQ(first.flags, 1);
    EXPECT_EQ(second.time, 5);
    EXPECT_EQ(second.easing, 2);
    EXPECT_EQ(second.flags, 0);
    EXPECT_EQ(second.opacity, 255);
    EXPECT_EQ(second.extra, 0.5f);

    ASSERT_EQ(set.actionLists.count(), 2);
    const auto& actions = set.actionLists.at(0)->actions;
    ASSERT_EQ(actions.size(), 3u);
    ASSERT_EQ(actions[0]->kind(), GuiActionKind::SendCommand);
    EXPECT_EQ(static_cast<SendCommandAction&>(*actions[0]).code, 0x7001);
    ASSERT_EQ(actions[1]->kind(), GuiActionKind::SetText);
    EXPECT_EQ(static_cast<SetTextAction&>(*actions[1]).element, set.elementTrees.findElement(102));
    EXPECT_EQ(static_cast<SetTextAction&>(*actions[1]).text, "bb");
    ASSERT_EQ(actions[2]->kind(), GuiActionKind::StartTransition);
    EXPECT_TRUE(static_cast<StartTransitionAction&>(*actions[2]).delayed);
    EXPECT_TRUE(set.actionLists.at(1)->actions.empty());  // a negative count is an empty list

    // The set is what the actions look things up in.
    GuiLookup& lookup = set;
    EXPECT_EQ(lookup.transition(0), set.transitions.at(0));
    EXPECT_EQ(lookup.transition(1), nullptr);
    EXPECT_EQ(lookup.actionList(1), set.actionLists.at(1));
    EXPECT_EQ(lookup.findElement(102), set.elementTrees.findElement(102));
    EXPECT_EQ(lookup.rect(-1), nullptr);
}

TEST_F(ResourceSetTest, TreeDrawsThroughTheRenderer) {
    ASSERT_TRUE(load(validSections().joined()));
    gGuiRoot->appendChild(set.elementTrees.at(0));  // the set takes it back out when it goes
    // The update comes before the draw. The draw is then checked through the calls the renderer
    // recorded.
    gGuiRoot->update(0);
    gGuiRoot->draw(pixels);
    const auto boxes = pixels.callsOf("fillRectTinted");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colours.at(0), 0x80112233u);
    int imageSprites = 0;
    // Each matching call adds 1 through the bool converting to int.
    for (const RecordedCall& c : pixels.callsOf("drawSpriteTinted")) imageSprites += c.texture == set.images.at(0);
    EXPECT_GE(imageSprites, 3);  // the image, the tiled image and the text's glyphs
}

TEST_F(ResourceSetTest, EveryTruncationIsRefused) {
    const std::vector<char> whole = validSections().joined();
    // Every prefix from 0 bytes up to one byte short must fail. Each prefix gets a fresh set so no
    // earlier state helps.
    for (size_t n = 0; n < whole.size(); ++n) {
        GuiResourceSet partial;
        std::vector<char> cut(whole.begin(), whole.begin() + long(n));
        MemoryStream stream(cut.data(), 0, int(cut.size()));
        ASSERT_FALSE(partial.load(stream)) << "cut at " << n;
    }
}

TEST_F(ResourceSetTest, MalformedDataIsRefused) {
    const Bytes png = makePng(2, 2, 6, 8, opaqueRed);
    // Builds a tree section holding exactly one tree whose root record is written by record.
    auto treeOf = [](const std::function<void(GuiBytes&)>& record) {
        GuiBytes b;
        b.i16(1);
        record(b);
        return b;
    };
    const struct {
        const char* what;
        std::function<void(GuiSections&)> spoil;
    } cases[] = {
        {"image length past the end", [&](GuiSections& s) { s.images = GuiBytes().i16(1).i16(-1).u32(0x7FFFFFF0).raw(png); }},
        {"image length above 2 GB", [&](GuiSections& s) { s.images = GuiBytes().i16(1).i16(-1).u32(0xFFFFFFF0).raw(png); }},
        {"undecodable image", [](GuiSections& s) { s.images = GuiBytes().i16(1).i16(-1).u32(4).u8('a').u8('b').u8('c').u8('d'); }},
        {"recoloured image naming itself", [](GuiSections& s) { s.images = GuiBytes().i16(1).i16(0).raw(identityMatrix()); }},
        {"recoloured image naming a later one",
         [&](GuiSections& s) {
             s.images = GuiBytes().i16(2).i16(1).raw(identityMatrix()).i16(-1).u32(uint32_t(png.size())).raw(png);
         }},
        {"negative section count", [](GuiSections& s) { s.rects = GuiBytes().i16(-1); }},
        {"negative string length", [](GuiSections& s) { s.strings = GuiBytes().i16(1).i16(-3); }},
        {"image element rect out of range",
         [&](GuiSections& s) { s.trees = treeOf([](GuiBytes& b) { b.element(50, 0, 0, 1, 1, 0xC1).i16(0).i16(2).i16(0); }); }},
        {"tiled image rect out of range",
         [&](GuiSections& s) { s.trees = treeOf([](GuiBytes& b) { b.element(50, 0, 0, 1, 1, 0xC8).i16(0).i16(-1).i16(0).i16(0); }); }},
        {"record type 11", [&](GuiSections& s) { s.trees = treeOf([](GuiBytes& b) { b.element(50, 0, 0, 1, 1, 0xCB).i16(0); }); }},
        {"record type 15 in a child",
         [&](GuiSections& s) {
             s.trees = treeOf([](GuiBytes& b) {
                 b.element(50, 0, 0, 1, 1, 0xC0).i16(2).element(51, 0, 0, 1, 1, 0xC2).u32(0).i16(0);
                 b.element(52, 0, 0, 1, 1, 0xCF).i16(0);
             });
         }},
        {"negative text length",
         [&](GuiSections& s) { s.trees = treeOf([](GuiBytes& b) { b.element(50, 0, 0, 1, 1, 0xC3).i16(-5); }); }},
        {"negative point count",
         [&](GuiSections& s) { s.trees = treeOf([](GuiBytes& b) { b.element(50, 0, 0, 1, 1, 0xCA).i16(-1).i16(0); }); }},
        {"nesting deeper than the limit",
         [&](GuiSections& s) {
             s.trees = treeOf([](GuiBytes& b) {
                 // kMaxElementDepth + 1 parents, each with one child, plus a leaf:
                 // kMaxElementDepth + 2 levels in all.
                 for (int d = 0; d <= kMaxElementDepth; ++d) b.element(50, 0, 0, 1, 1, 0xC0).i16(1);
                 b.element(50, 0, 0, 1, 1, 0xC0).i16(0);
             });
         }},
        {"negative transition count", [](GuiSections& s) { s.transitions = GuiBytes().i16(-2); }},
        {"unknown action kind", [](GuiSections& s) { s.actions = GuiBytes().i16(1).i16(1).i16(99).i16(0); }},
        {"negative action text length", [](GuiSections& s) { s.actions = GuiBytes().i16(1).i16(1).i16(4).i16(102).i16(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils one section of a fresh valid set, so any refusal comes from that
        // section alone.
        GuiSections sections = validSections();
        c.spoil(sections);
        GuiResourceSet spoilt;
        std::vector<char> bytes = sections.joined();
        MemoryStream stream(bytes.data(), 0, int(bytes.size()));
        EXPECT_FALSE(spoilt.load(stream));
    }
}

TEST_F(ResourceSetTest, NestingUpToTheLimitIsRead) {
    GuiSections s = validSections();
    s.trees = GuiBytes().i16(1);
    // The root plus the elements for d = 1 to kMaxElementDepth - 1 plus the leaf make
    // kMaxElementDepth levels, all under the root except the root itself.
    for (int d = 1; d < kMaxElementDepth; ++d) s.trees.element(50 + d, 0, 0, 1, 1, 0xC0).i16(1);
    s.trees.element(999, 0, 0, 1, 1, 0xC0).i16(0);
    // The stock transition and action sections name elements 101 and 102, which this tree does not
    // have, so both are emptied.
    s.transitions = GuiBytes().i16(0);
    s.actions = GuiBytes().i16(0);
    ASSERT_TRUE(load(s.joined()));
    EXPECT_EQ(set.elementTrees.at(0)->countDescendants(), kMaxElementDepth - 1);
}

}  // namespace
