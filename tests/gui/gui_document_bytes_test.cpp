// Tests of GUI documents against stored bytes: writing, decoding, the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "../render/image_fixtures.h"
#include "core/memory_stream.h"
#include "gui/button_element.h"
#include "gui/colour_box_element.h"
#include "gui/element_actions.h"
#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/point_list_element.h"
#include "gui/resource_set.h"
#include "gui/runner_actions.h"
#include "gui/shape_element.h"
#include "gui/text_element.h"
#include "gui/transition.h"
#include "gui/wobble_text_element.h"
#include "gui_fixture.h"
#include "render/bitmap_font.h"
#include "render/image_header.h"
#include "render/texture.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"

namespace {

// Channel values for the generated images: 255 in channels 0 and 3, 0 elsewhere; the load test
// reads red 255 from image 0.
unsigned opaqueRed(int, int, int k) { return k == 0 || k == 3 ? 255 : 0; }

// Line height 20, one texture, page 0 holding the glyph 'a' on texture 0.
const std::vector<uint8_t> kFontRecord = {20, 0, 1, 1, 0, 1, 'a', 0, 10, 0, 0, 0, 0, 2, 2};
// The check test sets this byte to 1 to name a texture the font does not have.
constexpr size_t kGlyphTextureAt = 7;  // offset of the glyph's texture index in kFontRecord

// Builds an element definition at the given place, 20 by 20 by default; a non-negative id gives
// the name "e" plus the id, a negative one leaves the name empty, as the decoded tree shows.
GuiElementDef element(int type, int16_t id, int16_t x = 0, int16_t y = 0, int16_t w = 20, int16_t h = 20) {
    GuiElementDef e;
    e.type = type;
    e.id = id;
    e.name = id >= 0 ? "e" + std::to_string(id) : "";
    e.x = x, e.y = y, e.w = w, e.h = h;
    return e;
}

// Text elements sit at (0, 40), 100 by 20, and use font 0, the document's only font.
GuiElementDef textElement(int type, int16_t id, const char* text, int16_t flags, float scale) {
    GuiElementDef e = element(type, id, 0, 40, 100, 20);
    e.text = text;
    e.font = 0;
    e.textFlags = flags;
    e.scale = scale;
    return e;
}

// Keys default to step easing and a flag value of 1.
GuiKeyDef key(int16_t time, int16_t x, int16_t y, uint8_t easing = TransitionEasing::Step, uint8_t flags = 1) {
    GuiKeyDef k;
    k.time = time, k.x = x, k.y = y, k.easing = easing, k.flags = flags;
    return k;
}

GuiActionDef action(int16_t kind, int16_t elementId, int16_t value = 0) {
    GuiActionDef a;
    a.kind = kind, a.elementId = elementId, a.value = value;
    return a;
}

// Tree 0: one element of every record type, in this order (the element numbers of the
// messages): 1 image e100, 2 colour box e101, 3 text e102, 4 coloured text e103, 5 button
// e104, 6 scaling group e105, 7 shape e106, 8 button with rects e107, 9 tiled e108,
// 10 point list e109 with 11 e110 and 12 e111, 13 an anonymous hidden element, 14 e112.
// Tree 1: a wobbling text with a plain coloured text inside.
GuiElementDef everyRecordTree() {
    // A tree's root must carry its tree index as lookup id, here 0.
    GuiElementDef root = element(GuiRecordType::Plain, 0, 0, 0, 640, 480);
    root.name = "tree0";
    GuiElementDef image = element(GuiRecordType::Image, 100, 10, 10);
    // Image 0 through rect 1, which starts at (1, 1): the load test reads sourceRect.x as 1.
    image.image = 0, image.rect = 1;
    GuiElementDef box = element(GuiRecordType::ColourBox, 101, 40, 10);
    box.colour = 0x80112233;
    GuiElementDef text = textElement(GuiRecordType::Text, 102, "aa", TextFlag::AlignCentre, 0.8f);
    GuiElementDef coloured = textElement(GuiRecordType::ColouredText, 103, "a", TextFlag::Styled, 1.5f);
    coloured.colour = 0xFF102030;
    coloured.wobble = true, coloured.wobbleAmplitude = 3, coloured.wobblePeriod = 50;
    GuiElementDef button = element(GuiRecordType::Button, 104);
    button.buttonStates = {{{0, 1, -1}, {1, 0, -1}, {-1, 2, -1}, {-1, -1, -1}}};
    GuiElementDef shape = element(GuiRecordType::Shape, 106);
    shape.shape = ShapeKind::RectangleOutline, shape.shapeFlags = kShapeLineFromTopLeft, shape.lineWidth = 3;
    shape.colour = 0xFFFF0000;
    GuiElementDef withRects = element(GuiRecordType::ButtonWithRects, 107);
    withRects.buttonStates = {{{0, 1, 0}, {1, 0, 1}, {-1, -1, -1}, {-1, -1, 2}}};
    GuiElementDef tiled = element(GuiRecordType::TiledImage, 108);
    // Image 3 is the recoloured one, so the tiled element shows the derived texture.
    tiled.image = 3, tiled.rect = 0, tiled.imageFlags = ImageFlag::Repeat | ImageFlag::TileY, tiled.tileScaleY = 4.0f;
    GuiElementDef points = element(GuiRecordType::PointList, 109);
    points.children = {element(GuiRecordType::Plain, 110), element(GuiRecordType::Plain, 111)};
    // Point k's eight coordinates are the child id plus 0 to 7, so the third point ends with 111 +
    // 7 = 118, read back as y4; the first two points both name 110.
    for (int16_t child : {110, 110, 111}) {  // the search goes on from the child before, inclusive
        GuiPointDef p;
        p.childId = child;
        for (size_t k = 0; k < 8; ++k) p.xy[k] = int16_t(child + k);
        points.points.push_back(p);
    }
    // An id of -1 loads as lookup id -1, and this hidden element loads with no flags at all.
    GuiElementDef hidden = element(GuiRecordType::Plain, -1);
    hidden.hidden = true;
    GuiElementDef inert = element(GuiRecordType::Plain, 112);
    // Disabled and no-hit-test load as Visible | NoHitTest: Enabled is cleared and the hit-test
    // bit set.
    inert.disabled = true, inert.noHitTest = true;
    // Element numbers in the check messages count the tree's elements depth first from 1, so the
    // point list's two children take 11 and 12 and the hidden element becomes 13.
    root.children = {image, box, text, coloured, button, element(GuiRecordType::ScalingGroup, 105),
                     shape, withRects, tiled, points, hidden, inert};
    return root;
}

GuiDocument everyRecordDocument() {
    GuiDocument doc;
    // The second string holds byte values above 0x7F; each is one code unit, which the decoder
    // allows up to 255.
    doc.strings = {{"string0", "hi", {}}, {"string1", "\xE9t\xE9", {}}};

    const Bytes png = makePng(2, 2, 6, 8, opaqueRed);
    const Bytes jpeg = makeJpeg(2, 2, 3);
    // Image fields in order: name, recolourOf (-1 for none), header, data and file name.
    GuiImageDef withHeader{"image0", -1, "png", png, "image0.png", {}, {}};
    GuiImageDef bare{"image1", -1, "", png, "image1.png", {}, {}};
    GuiImageDef photo{"image2", -1, "jpeg", jpeg, "image2.jpg", {}, {}};
    // Image 3 is made from image 0 through nine matrix entries, the first of them 0.5, so image
    // 0's red 255 loads as 127.
    GuiImageDef recoloured{"image3", 0, "", {}, "", {0.5f, 0, 0, 0, 1, 0, 0, 0, 1}, {}};
    // The header in the other byte order is not the compiler's: it stays in the data.
    GuiImageDef reversed{"image4", -1, "", withPrefix({kImageTypePng, 'G', 'M', 'I'}, png), "image4.bin", {}, {}};
    doc.images = {withHeader, bare, photo, recoloured, reversed};
    // Rects are name, x, y, w, h; rect 2 is 1 wide and 2 high.
    doc.rects = {{"rect0", 0, 0, 2, 2, {}}, {"rect1", 1, 1, 1, 1, {}}, {"rect2", 0, 0, 1, 2, {}}};
    // The font's one texture is image 0, matching the one texture its record declares.
    doc.fonts = {{"font0", "font0.font", kFontRecord, {0}, {}}};

    // Tree 1's root has lookup id 1, its tree index; with wobble set, this text loads as a
    // WobbleTextElement.
    GuiElementDef second = textElement(GuiRecordType::Text, 1, "a", 0, 1.0f);
    second.name = "tree1";
    second.wobble = true, second.wobbleAmplitude = 2, second.wobblePeriod = 30;
    // Without Styled no colour is written for this child, and it loads white, 0xFFFFFFFF.
    second.children = {textElement(GuiRecordType::ColouredText, 113, "a", TextFlag::AlignRight, 1.0f)};
    doc.trees = {everyRecordTree(), second};

    // Every key form: plain, opacity, extra, both, the other kept flags, detach, an action.
    GuiTrackDef slide{1, TransitionAnchor::TopLeft, {}, {}};
    // Key times 0, 2, 4, 5 and 6 rise strictly, as the checks require; the loaded transition's
    // length is 7.
    slide.keys = {key(0, 10, 20), key(2, 30, 40, TransitionEasing::Linear), key(4, 50, 60, TransitionEasing::EaseIn),
                  key(5, 70, 80, TransitionEasing::InOut, 2), key(6, 0, 0, TransitionEasing::Step, kKeyDetaches)};
    slide.keys[1].hasOpacity = true, slide.keys[1].opacity = 128, slide.keys[1].action = 0;
    slide.keys[2].hasExtra = true, slide.keys[2].extra = 0.5f;
    slide.keys[3].hasOpacity = true, slide.keys[3].opacity = 0, slide.keys[3].hasExtra = true;
    slide.keys[3].extra = 2.0f;
    // The pulse track moves element 101 about its centre; flags 3 is the highest value the checks
    // allow.
    GuiTrackDef pulse{101, TransitionAnchor::Centre, {key(3, 5, 5, TransitionEasing::OutIn, 3)}, {}};
    doc.transitions = {{"transition0", {slide, pulse}, {}}, {"transition1", {}, {}}};

    GuiActionDef colour = action(GuiActionKind::SetColour, 101);
    colour.red = 1, colour.green = 2, colour.blue = 3;
    GuiActionDef setText = action(GuiActionKind::SetText, 102);
    setText.text = "bb";
    // An elementId of -1 marks actions that name no element; this one starts transition 0 delayed,
    // while the plain StartTransition after it names transition 1 and starts at once.
    GuiActionDef delayed = action(GuiActionKind::StartTransition, -1, 0);
    delayed.flag = true;
    GuiActionDef enable = action(GuiActionKind::SetEnabled, 104);
    enable.flag = true;
    // Fourteen actions in this order; the load test and the check test pick them by index, so 10
    // is RunActionList and 11 the delayed start.
    doc.actionLists = {{"actions0",
                        {action(GuiActionKind::SetImage, 100, 2), action(GuiActionKind::SetImageRect, 100, 2), colour,
                         setText, action(GuiActionKind::SetCommandOnce, 104, 12), enable,
                         action(GuiActionKind::SetEnabled, 112), action(GuiActionKind::SetCommand, 107, 0x7001),
                         action(GuiActionKind::ClearCommands, 0), action(GuiActionKind::SendCommand, -1, 5),
                         action(GuiActionKind::RunActionList, -1, 1), delayed,
                         action(GuiActionKind::StartTransition, -1, 1), action(GuiActionKind::SetImage, 100, -1)},
                        {}},
                       {"actions1", {}, {}}};
    return doc;
}

class GuiDocumentBytesTest : public GuiFixture {
protected:
    // Copies into a char buffer for MemoryStream and succeeds only if the set loads and the stream
    // ends exactly at the last byte.
    bool load(const std::vector<uint8_t>& bytes) {
        data.assign(bytes.begin(), bytes.end());
        MemoryStream stream(data.data(), 0, int(data.size()));
        return set.load(stream) && stream.position == int(data.size());
    }
    // dynamic_cast gives null when the element with that id has another type, so each ASSERT_NE on
    // its result checks the type too.
    template <class T>
    T* find(int id) {
        return dynamic_cast<T*>(set.elementTrees.findElement(id));
    }

    RecordingRenderer pixels{640, 480, RendererKind::PixelsOnly};  // current: textures in memory
    std::vector<char> data;
    GuiResourceSet set;
};

TEST_F(GuiDocumentBytesTest, TheGameReadsEveryRecordAsWritten) {
    const GuiDocument doc = everyRecordDocument();
    std::vector<std::string> errors;
    ASSERT_TRUE(checkGuiDocument(doc, &errors)) << errors.front();
    // The written bytes must pass the game's own loader, not only the decoder.
    ASSERT_TRUE(load(writeGuiDocument(doc)));

    ASSERT_EQ(set.strings.count(), 2);
    EXPECT_EQ(*set.strings.at(1), "\xE9t\xE9");
    ASSERT_EQ(set.images.count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(set.images.at(i)->width, 2) << "image " << i;
    EXPECT_EQ(set.images.at(0)->pixels[0].r, 255);
    // 0.5 times 255 loads as 127.
    EXPECT_EQ(set.images.at(3)->pixels[0].r, 127);  // recoloured with 0.5 red
    ASSERT_EQ(set.rects.count(), 3);
    EXPECT_EQ(set.rects.at(2)->h, 2.0f);
    ASSERT_EQ(set.fonts.count(), 1);
    EXPECT_EQ(set.fonts.at(0)->lineHeight, 20);
    // The font refers to the loaded image 0 itself, not to a texture of its own.
    EXPECT_EQ(set.fonts.at(0)->textures, std::vector<Texture*>{set.images.at(0)});

    auto* image = find<ImageElement>(100);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture, set.images.at(0));
    EXPECT_EQ(image->sourceRect.x, 1.0f);
    EXPECT_EQ(image->rect.x, 10.0f);
    ASSERT_NE(find<ColourBoxElement>(101), nullptr);
    EXPECT_EQ(find<ColourBoxElement>(101)->colour, 0x80112233u);

    auto* text = find<TextElement>(102);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->text, "aa");
    EXPECT_EQ(text->font, set.fonts.at(0));
    // The loaded flags carry FitScale besides the stored AlignCentre.
    EXPECT_EQ(text->textFlags, TextFlag::AlignCentre | TextFlag::FitScale);
    EXPECT_FLOAT_EQ(text->scale, 0.8f);
    auto* coloured = find<WobbleTextElement>(103);
    ASSERT_NE(coloured, nullptr);
    EXPECT_EQ(coloured->colour, 0xFF102030u);
    EXPECT_EQ(coloured->wobbleAmplitude, 3);
    EXPECT_EQ(coloured->wobblePeriod, 50);
    // The coloured text's scale of 1.5 becomes the wobble's maxScale.
    EXPECT_FLOAT_EQ(coloured->maxScale, 1.5f);
    auto* wobbling = dynamic_cast<WobbleTextElement*>(set.elementTrees.at(1));
    ASSERT_NE(wobbling, nullptr);
    EXPECT_EQ(wobbling->wobblePeriod, 30);
    ASSERT_NE(find<TextElement>(113), nullptr);
    EXPECT_EQ(find<TextElement>(113)->colour, 0xFFFFFFFFu);  // no Styled: no colour stored
    EXPECT_EQ(find<TextElement>(113)->textFlags, TextFlag::AlignRight);

    auto* button = find<ButtonElement>(104);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->hover.match, set.images.at(1));
    EXPECT_EQ(button->disabled.replacement, set.images.at(2));
    EXPECT_EQ(button->pressed.match, set.images.at(0));
    EXPECT_EQ(set.elementTrees.findElement(105)->typeCode(), GuiElementType::ScalingGroup);
    auto* shape = find<ShapeElement>(106);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->shape, ShapeKind::RectangleOutline);
    EXPECT_EQ(shape->shapeFlags, kShapeLineFromTopLeft);
    EXPECT_EQ(shape->lineWidth, 3);
    EXPECT_EQ(shape->colour, 0xFFFF0000u);
    auto* withRects = find<ButtonElement>(107);
    ASSERT_NE(withRects, nullptr);
    EXPECT_EQ(withRects->hover.rect, set.rects.at(1));
    EXPECT_EQ(withRects->disabled.match, nullptr);
    EXPECT_EQ(withRects->pressed.match, set.images.at(0));
    EXPECT_EQ(withRects->pressed.rect, set.rects.at(2));
    auto* tiled = find<ImageElement>(108);
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->texture, set.images.at(3));
    EXPECT_EQ(tiled->imageFlags, ImageFlag::Repeat | ImageFlag::TileY);
    EXPECT_EQ(tiled->tileScaleY, 4.0f);

    auto* points = find<PointListElement>(109);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->entries.size(), 3u);
    // Points 0 and 1 both named 110, the point list's first child; point 2 takes the second child,
    // 111.
    EXPECT_EQ(points->entries[1].child, points->firstChild);
    EXPECT_EQ(points->entries[2].child, points->firstChild->nextSibling);
    EXPECT_EQ(points->entries[2].y4, 111 + 7);

    // The hidden element has no id to search for, so it is reached as the point list's next
    // sibling.
    GuiElement* hidden = points->nextSibling;
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->lookupId, -1);
    EXPECT_EQ(hidden->flags, 0u);
    EXPECT_EQ(find<GuiElement>(112)->flags, uint32_t(ElementFlag::Visible | ElementFlag::NoHitTest));

    // The transitions and action lists the set builds.
    ASSERT_EQ(set.transitions.count(), 2);
    const Transition& transition = *set.transitions.at(0);
    // Slide keys run from 0 to 6 and the transition's length is 7.
    EXPECT_EQ(transition.length, 7);
    ASSERT_EQ(transition.tracks.size(), 2u);
    const TransitionTrack& slide = *transition.tracks[0];
    EXPECT_EQ(slide.element, set.elementTrees.at(1));
    std::vector<const TransitionKey*> keys;
    // Keys form a singly linked list through next, in the order they were written.
    for (const TransitionKey* k = slide.keys; k; k = k->next) keys.push_back(k);
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[1]->opacity, 128);
    EXPECT_EQ(keys[1]->action, 0);
    EXPECT_EQ(keys[1]->easing, TransitionEasing::Linear);
    EXPECT_EQ(keys[2]->extra, 0.5f);
    EXPECT_EQ(keys[3]->flags, 2);
    EXPECT_EQ(keys[3]->opacity, 0);
    EXPECT_EQ(keys[4]->flags, kKeyDetaches);
    const TransitionTrack& pulse = *transition.tracks[1];
    EXPECT_EQ(pulse.element, set.elementTrees.findElement(101));
    EXPECT_EQ(pulse.anchor, TransitionAnchor::Centre);
    EXPECT_EQ(pulse.keys->flags, 3);
    ASSERT_EQ(set.actionLists.count(), 2);
    const auto& actions = set.actionLists.at(0)->actions;
    ASSERT_EQ(actions.size(), 14u);
    for (size_t k = 0; k < actions.size(); ++k)
        EXPECT_EQ(actions[k]->kind(), doc.actionLists[0].actions[k].kind) << "action " << k;
    // Ids are resolved at load, so the colour action holds the element itself, and the bytes 1, 2,
    // 3 become 0xFF010203.
    EXPECT_EQ(static_cast<SetColourAction&>(*actions[2]).element, set.elementTrees.findElement(101));
    EXPECT_EQ(static_cast<SetColourAction&>(*actions[2]).colour, 0xFF010203u);
    EXPECT_EQ(static_cast<SetTextAction&>(*actions[3]).text, "bb");
    EXPECT_TRUE(static_cast<SetEnabledAction&>(*actions[5]).enabled);
    EXPECT_EQ(static_cast<SetCommandAction&>(*actions[7]).command, 0x7001);
    EXPECT_EQ(static_cast<RunActionListAction&>(*actions[10]).index, 1);
    EXPECT_TRUE(static_cast<StartTransitionAction&>(*actions[11]).delayed);
    EXPECT_FALSE(static_cast<StartTransitionAction&>(*actions[12]).delayed);
    // Image -1 loads as no image.
    EXPECT_EQ(static_cast<SetImageAction&>(*actions[13]).image, nullptr);
}

TEST(GuiDocumentBytes, DecodedBytesWriteBackByteForByte) {
    const std::vector<uint8_t> bytes = writeGuiDocument(everyRecordDocument());
    GuiDocument decoded;
    std::string error;
    ASSERT_TRUE(readGuiDocument(bytes.data(), bytes.size(), &decoded, &error)) << error;
    // The decoded document, with the names and file names the decoder gives it, must write back to
    // the same bytes.
    EXPECT_EQ(writeGuiDocument(decoded), bytes);

    // Every item is named after its number, every embedded file after its item.
    EXPECT_EQ(decoded.strings[1].name, "string1");
    EXPECT_EQ(decoded.strings[1].text, "\xE9t\xE9");
    const struct {
        size_t image;
        const char* header;
        const char* file;
    } images[] = {{0, "png", "image0.png"}, {1, "", "image1.png"}, {2, "jpeg", "image2.jpg"}, {4, "", "image4.bin"}};
    for (const auto& c : images) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(decoded.images[c.image].name, "image" + std::to_string(c.image));
        EXPECT_EQ(decoded.images[c.image].header, c.header);
        EXPECT_EQ(decoded.images[c.image].file, c.file);
    }
    // The decoded data is the bare PNG; the "png" header is kept in its own field.
    EXPECT_EQ(decoded.images[0].data, makePng(2, 2, 6, 8, opaqueRed));  // the header taken off
    EXPECT_EQ(decoded.images[3].recolourOf, 0);
    EXPECT_EQ(decoded.rects[2].name, "rect2");
    EXPECT_EQ(decoded.fonts[0].name, "font0");
    EXPECT_EQ(decoded.fonts[0].file, "font0.font");
    EXPECT_EQ(decoded.fonts[0].record, kFontRecord);
    EXPECT_EQ(decoded.trees[1].name, "tree1");
    EXPECT_EQ(decoded.trees[0].children[0].name, "e100");
    // The hidden element had id -1, so the decoder gives it an empty name.
    EXPECT_EQ(decoded.trees[0].children[10].name, "");
    EXPECT_TRUE(decoded.trees[0].children[10].hidden);
    EXPECT_EQ(decoded.transitions[1].name, "transition1");
    EXPECT_EQ(decoded.actionLists[1].name, "actions1");
}

// Where a field of the written document lies: the first match of its bytes.
size_t offsetOf(const std::vector<uint8_t>& bytes, std::vector<uint8_t> pattern) {
    const auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(it, bytes.end());
    return size_t(it - bytes.begin());
}
// Little-endian 16-bit values: 0x7001 gives 01 70, and -1 gives FF FF.
std::vector<uint8_t> le16(std::initializer_list<int> values) {
    std::vector<uint8_t> b;
    for (int v : values) b.insert(b.end(), {uint8_t(v & 0xFF), uint8_t((v >> 8) & 0xFF)});
    return b;
}
// The flag byte of the element with that lookup id and rect.
size_t flagByteOf(const std::vector<uint8_t>& b, int id, int x, int y, int w, int h) {
    return offsetOf(b, le16({id, x, y, w, h})) + 10;
}
std::string at(size_t offset) { return "byte " + std::to_string(offset) + ": "; }

TEST(GuiDocumentBytes, MalformedBytesAreRefusedNamingTheOffset) {
    const std::vector<uint8_t> good = writeGuiDocument(everyRecordDocument());
    // Each case spoils a copy of the good bytes and gives the message expected.
    using Spoil = std::function<std::string(std::vector<uint8_t>&)>;
    // Cut where() bytes in; the field that no longer fits starts back bytes earlier.
    auto cutAt = [](std::function<size_t(const std::vector<uint8_t>&)> where, size_t back,
                    std::string message) -> Spoil {
        // n is the cut length and n - back the start of the field that no longer fits; "cut inside
        // a string" cuts at 7 and expects byte 6.
        return [=](std::vector<uint8_t>& b) {
            const size_t n = where(b);
            b.resize(n);
            return at(n - back) + message;
        };
    };
    auto fontAt = [](const std::vector<uint8_t>& b) { return offsetOf(b, kFontRecord); };
    auto keyAt = [](const std::vector<uint8_t>& b, int time, int x, int y, int action = -1) {
        // A key record begins with time, action, x and y; keys without an action hold -1 there.
        return offsetOf(b, le16({time, action, x, y}));
    };
    // A length of 2 followed by 'a', 'a' marks e102's text field.
    auto textAt = [](const std::vector<uint8_t>& b) { return offsetOf(b, {2, 0, 'a', 'a'}); };  // e102's text
    const struct {
        const char* what;
        Spoil spoil;
    } cases[] = {
        {"nothing at all", cutAt([](auto&) { return 0; }, 0, "the data ends inside the strings section")},
        {"cut inside a string", cutAt([](auto&) { return 7; }, 1, "the data ends inside string 0")},
        {"cut inside an image",
         cutAt([](auto& b) { return offsetOf(b, {'I', 'M', 'G', 2}) + 9; }, 9, "the data ends inside image 0")},
        {"cut inside a glyph",
         cutAt([&](auto& b) { return fontAt(b) + 8; }, 2, "the data ends inside a glyph of the record of font 0")},
        {"cut inside an element",
         cutAt([](auto& b) { return flagByteOf(b, 106, 0, 0, 20, 20) + 2; }, 0,
               "the data ends inside the element record at byte")},
        {"cut inside a key",
         cutAt([&](auto& b) { return keyAt(b, 4, 50, 60) + 11; }, 1, "the data ends inside transition 0, track 0, key 2")},
        {"cut before the last action list",
         cutAt([](auto& b) { return b.size() - 2; }, 0, "the data ends inside action list 1")},
        {"a trailing byte",
         [](auto& b) {
             // One extra zero byte at the end is reported at its own offset.
             b.push_back(0);
             return at(b.size() - 1) + "1 byte left after the action lists";
         }},
        {"negative section count",
         [](auto& b) {
             // The string count is the first 16-bit value; FE FF reads as -2.
             b[0] = 0xFE, b[1] = 0xFF;
             return at(0) + "negative string count -2";
         }},
        {"string code unit above 255",
         [](auto& b) {
             // String 0's length takes bytes 2 and 3 and its first unit bytes 4 and 5; a high byte
             // of 1 adds 256 to 'h', 104, giving 360.
             b[5] = 1;  // the high byte of string 0's first unit
             return at(4) + "code unit 360 of string 0 is above 255";
         }},
        {"NUL in a string",
         [](auto& b) {
             // Byte 6 is the low byte of string 0's second unit, whose high byte is already 0, so
             // the unit becomes NUL.
             b[6] = 0;
             return at(6) + "a NUL character in string 0";
         }},
        {"embedded image ref other than -1",
         [](auto& b) {
             // The strings take 2 + (2 + 2×2) + (2 + 3×2) = 16 bytes and the image count two more,
             // so image 0's ref starts at 18; its high byte stays FF, so FE makes it -2.
             b[18] = 0xFE;  // image 0's ref, after the strings
             return at(18) + "image ref -2 of image 0 is neither an image index nor -1";
         }},
        {"record type 12",
         [](auto& b) {
             const size_t flags = flagByteOf(b, 101, 40, 10, 20, 20);
             // The record type sits in the low four bits of the flag byte, so 0xCC holds type 12.
             b[flags] = 0xCC;
             return at(flags) + "element record type 12 does not exist";
         }},
        {"flag byte bit 4",
         [](auto& b) {
             const size_t flags = flagByteOf(b, 101, 40, 10, 20, 20);
             // e101's flag byte is 0xC2 with type 2, the colour box; setting bit 4 gives 0xD2.
             b[flags] |= 0x10;
             return at(flags) + "element record flag byte 0xD2 has bit 4 set";
         }},
        {"negative child count",
         [](auto& b) {
             // The root's child count is the 16-bit value right after its flag byte.
             const size_t count = flagByteOf(b, 0, 0, 0, 640, 480) + 1;
             b[count] = 0xFF, b[count + 1] = 0xFF;
             return at(count) + "negative child count -1";
         }},
        {"root lookup id not its tree index",
         [](auto& b) {
             // The bytes of id 1 and rect (0, 40, 100, 20) find tree 1's root; 10 bytes before its
             // flag byte lies its lookup id, whose low byte becomes 5.
             const size_t root = flagByteOf(b, 1, 0, 40, 100, 20) - 10;
             b[root] = 5;
             return at(root) + "the root of tree 1 has lookup id 5, not its tree index";
         }},
        {"negative text length",
         [&](auto& b) {
             const size_t text = textAt(b);
             b[text] = 0xFF, b[text + 1] = 0xFF;
             return at(text) + "negative text length -1";
         }},
        {"NUL in an element text",
         [&](auto& b) {
             const size_t text = textAt(b);
             b[text + 3] = 0;
             return at(text + 3) + "a NUL character in the text of the element record";
         }},
        {"NaN scale",
         [&](auto& b) {
             // The scale is a 4-byte float 8 bytes past the text length; its bytes are replaced by
             // a NaN.
             const size_t scale = textAt(b) + 8;
             const float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(&b[scale], &nan, 4);
             return at(scale) + "a float of the element record at byte";
         }},
        {"wobble byte 2",
         [&](auto& b) {
             // The wobble byte comes right after the scale, 12 bytes past the text length.
             const size_t wobble = textAt(b) + 12;
             b[wobble] = 2;
             return at(wobble) + "wobble byte 2 is neither 0 nor 1";
         }},
        {"negative point count",
         [](auto& b) {
             const size_t count = flagByteOf(b, 109, 0, 0, 20, 20) + 1;
             // The point count is 3, bytes 03 00; a high byte of 0x80 gives 0x8003, which reads as
             // -32765.
             b[count + 1] = 0x80;
             return at(count) + "negative point count -32765";
         }},
        {"broken font record",
         [&](auto& b) {
             // Only the message is expected here, with no offset in front of it.
             b[fontAt(b) + 5] = 0;  // 256 glyphs on the page: the record runs past the data
             return "the data ends inside a glyph of the record of font 0";
         }},
        {"key flag bits 2-5",
         [&](auto& b) {
             // The key's flag byte lies 9 bytes in; 0x81 with bit 2 set becomes 0x85.
             const size_t flags = keyAt(b, 2, 30, 40, 0) + 9;
             b[flags] |= 0x04;
             return at(flags) + "key flag byte 0x85 has bits 2-5 set";
         }},
        {"negative key count",
         [&](auto& b) {
             // Track 0's key count sits just before its first key: 5, bytes 05 00; a high byte of
             // FF gives 0xFF05, which reads as -251.
             const size_t count = keyAt(b, 0, 10, 20) - 2;
             b[count + 1] = 0xFF;
             return at(count) + "negative key count -251 in transition 0, track 0";
         }},
        {"unknown action kind",
         [&](auto& b) {
             // Offset 6 is the kind of the ClearCommands action that follows SetCommand's three
             // values; its low byte becomes 9.
             const size_t kind = offsetOf(b, le16({GuiActionKind::SetCommand, 107, 0x7001, GuiActionKind::ClearCommands})) + 6;
             b[kind] = 9;
             return at(kind) + "action kind 9 does not exist";
         }},
        {"SetEnabled flag byte 2",
         [&](auto& b) {
             // SetEnabled's kind and element id follow the three values of SetCommandOnce, so its
             // flag byte is at offset 10.
             const size_t flag = offsetOf(b, le16({GuiActionKind::SetCommandOnce, 104, 12, GuiActionKind::SetEnabled})) + 10;
             b[flag] = 2;
             return at(flag) + "SetEnabled flag byte 2 is neither 0 nor 1";
         }},
        {"StartTransition flag byte 5",
         [&](auto& b) {
             // After RunActionList's two values and StartTransition's kind and transition index,
             // the delayed byte lies at offset 8.
             const size_t flag = offsetOf(b, le16({GuiActionKind::RunActionList, 1, GuiActionKind::StartTransition})) + 8;
             b[flag] = 5;
             return at(flag) + "StartTransition delayed byte 5 is neither 0 nor 1";
         }},
        {"a reference the checks refuse",
         [](auto& b) {
             // Three bytes past e100's flag byte is its rect index; 9 passes the decoder but fails
             // the document checks it runs, whose message carries no offset.
             b[flagByteOf(b, 100, 10, 10, 20, 20) + 3] = 9;  // e100's rect
             return std::string("tree 0 > element 1 (e100): rect 9 does not exist (3 rects)");
         }},
        {"nesting deeper than the game reads",
         [](auto& b) {
             GuiDocument deep;
             deep.trees = {element(GuiRecordType::Plain, 0)};
             GuiElementDef* e = &deep.trees[0];
             // Each pass replaces e's children with one anonymous plain element and steps into it,
             // giving kMaxElementDepth levels below the root.
             for (int d = 1; d <= kMaxElementDepth; ++d) e = &(e->children = {element(GuiRecordType::Plain, -1)})[0];
             b = writeGuiDocument(deep);
             // The expected offset puts the refused record at 10 bytes plus 13 per level.
             return at(10 + 13 * size_t(kMaxElementDepth)) + "elements nested deeper than 64 levels";
         }},
    };
    // Each case spoils a fresh copy of the good bytes; the expected text only has to appear within
    // the error, so offsets and counts may follow it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        const std::string expected = c.spoil(bytes);
        GuiDocument doc;
        std::string error;
        EXPECT_FALSE(readGuiDocument(bytes.data(), bytes.size(), &doc, &error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

// Whatever a cut or a flipped byte makes of the data, the decoder never reads out of bounds,
// and what it accepts writes back to the very same bytes. One case cuts at every length, each
// other flips the same bits in every byte, so that they run side by side.
class GuiDocumentSpoiltBytes : public ::testing::TestWithParam<uint8_t> {};  // the bits flipped; 0 cuts

TEST_P(GuiDocumentSpoiltBytes, AreRefusedOrWrittenBackExactly) {
    const std::vector<uint8_t> good = writeGuiDocument(everyRecordDocument());
    GuiDocument doc;
    std::string error;
    const uint8_t flip = GetParam();
    // Each spoilt copy is a fresh one on the heap, so that the sanitizer sees any read past its end.
    if (flip == 0) {
        // Every shorter prefix, down to the empty one, must be refused.
        for (size_t n = 0; n < good.size(); ++n) {
            const std::vector<uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(n));
            ASSERT_FALSE(readGuiDocument(cut.data(), cut.size(), &doc, &error)) << "cut at " << n;
        }
        return;
    }
    for (size_t i = 0; i < good.size(); ++i) {
        std::vector<uint8_t> bytes = good;
        bytes[i] ^= flip;
        // A flip that still decodes must write back unchanged, so the decoder keeps every bit it
        // accepts.
        if (readGuiDocument(bytes.data(), bytes.size(), &doc, &error)) {
            ASSERT_EQ(writeGuiDocument(doc), bytes) << "byte " << i << " ^ " << int(flip);
        }
    }
}
// 0 runs the cuts; the others flip the lowest bit, bit 4, the top bit and the whole byte.
INSTANTIATE_TEST_SUITE_P(GuiDocumentBytes, GuiDocumentSpoiltBytes, ::testing::Values(0x00, 0x01, 0x10, 0x80, 0xFF));

TEST(GuiDocumentCheck, EveryBrokenRuleIsReportedWithItsPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Edit = std::function<void(GuiDocument&)>;
    // Each helper returns a reference into the document, so an edit changes one field in place.
    auto child = [](GuiDocument& d, size_t k) -> GuiElementDef& { return d.trees[0].children[k]; };
    auto slideKey = [](GuiDocument& d, size_t k) -> GuiKeyDef& { return d.transitions[0].tracks[0].keys[k]; };
    auto firstAction = [](GuiDocument& d) -> GuiActionDef& { return d.actionLists[0].actions[0]; };
    const struct {
        const char* expected;
        Edit edit;
    } cases[] = {
        {"string 1: a text holds a NUL character", [](GuiDocument& d) { d.strings[1].text += '\0'; }},
        {"string 0: a text is longer than 32767 characters",
         [](GuiDocument& d) { d.strings[0].text.assign(32768, 'x'); }},
        {"image 3: recolours image 3, which is not an earlier image", [](GuiDocument& d) { d.images[3].recolourOf = 3; }},
        {"image 3: a colour matrix entry is not a finite number", [&](GuiDocument& d) { d.images[3].matrix[4] = nan; }},
        {"image 0: header \"gif\" is neither png nor jpeg", [](GuiDocument& d) { d.images[0].header = "gif"; }},
        {"font 0: 2 texture images, its record declares 1", [](GuiDocument& d) { d.fonts[0].textures.push_back(0); }},
        {"font 0: image 5 does not exist (5 images)", [](GuiDocument& d) { d.fonts[0].textures[0] = 5; }},
        {"font 0: glyph 97 of page 0 uses texture 1 of 1", [](GuiDocument& d) { d.fonts[0].record[kGlyphTextureAt] = 1; }},
        {"font 0: the record ends inside a glyph at byte 6", [](GuiDocument& d) { d.fonts[0].record.pop_back(); }},
        {"font 0: 1 byte after the record's last glyph", [](GuiDocument& d) { d.fonts[0].record.push_back(0); }},
        {"tree 1 (tree1): the root's lookup id 7 is not its tree index", [](GuiDocument& d) { d.trees[1].id = 7; }},
        {"tree 0 > element 6 (e105): lookup id 1 is below the tree count 2",
         [&](GuiDocument& d) { child(d, 5).id = 1; }},
        {"tree 1 > element 1 (e113): lookup id 101 is also used by tree 0 > element 2 (e101)",
         [](GuiDocument& d) { d.trees[1].children[0].id = 101; }},
        {"menu.gui:12: lookup id 101 is also used by menu.gui:4",
         [&](GuiDocument& d) {
             // With source places set, a duplicate id is reported by file and line instead of by
             // tree path.
             child(d, 1).place = {"menu.gui", 4};
             child(d, 5).id = 101;
             child(d, 5).place = {"menu.gui", 12};
         }},
        {"tree 0 > element 1 (e100): rect -1 does not exist (3 rects)", [&](GuiDocument& d) { child(d, 0).rect = -1; }},
        {"tree 0 > element 1 (e100): image 5 does not exist (5 images)", [&](GuiDocument& d) { child(d, 0).image = 5; }},
        {"tree 0 > element 9 (e108): rect 3 does not exist (3 rects)", [&](GuiDocument& d) { child(d, 8).rect = 3; }},
        {"tree 0 > element 9 (e108): the y tile scale is not a finite number",
         [&](GuiDocument& d) { child(d, 8).tileScaleY = nan; }},
        {"tree 0 > element 3 (e102): font -1 does not exist (1 font)", [&](GuiDocument& d) { child(d, 2).font = -1; }},
        {"tree 0 > element 4 (e103): the scale is not a finite number", [&](GuiDocument& d) { child(d, 3).scale = nan; }},
        {"tree 0 > element 3 (e102): a text holds a NUL character", [&](GuiDocument& d) { child(d, 2).text += '\0'; }},
        {"tree 0 > element 5 (e104): image -2 does not exist", [&](GuiDocument& d) { child(d, 4).buttonStates[2].match = -2; }},
        {"tree 0 > element 8 (e107): rect 3 does not exist",
         [&](GuiDocument& d) { child(d, 7).buttonStates[3].rect = 3; }},
        {"tree 0 > element 13: record type 11 does not exist", [&](GuiDocument& d) { child(d, 10).type = 11; }},
        {"tree 0 > element 10 (e109), point 2: child 110 comes before the child of the point before it",
         [&](GuiDocument& d) { std::swap(child(d, 9).points[1], child(d, 9).points[2]); }},
        {"tree 0 > element 10 (e109), point 1: 112 names no child of the point list",
         [&](GuiDocument& d) { child(d, 9).points[1].childId = 112; }},
        {"transition 0, track 1: element 950 does not exist",
         [](GuiDocument& d) { d.transitions[0].tracks[1].elementId = 950; }},
        {"transition 0, track 1: element -1 does not exist",
         [](GuiDocument& d) { d.transitions[0].tracks[1].elementId = -1; }},
        {"transition 0, track 1: anchor 9 does not exist", [](GuiDocument& d) { d.transitions[0].tracks[1].anchor = 9; }},
        {"transition 0, track 0, key 1: easing 6 does not exist", [&](GuiDocument& d) { slideKey(d, 1).easing = 6; }},
        {"transition 0, track 0, key 0: time -1 is negative", [&](GuiDocument& d) { slideKey(d, 0).time = -1; }},
        {"transition 0, track 0, key 2: time 2 does not come after the key before it (2)",
         [&](GuiDocument& d) { slideKey(d, 2).time = 2; }},
        {"transition 0, track 0, key 0: key flags 4 are not 0-3", [&](GuiDocument& d) { slideKey(d, 0).flags = 4; }},
        {"transition 0, track 1, key 0: a detach key on element 101, which is not a tree root",
         [](GuiDocument& d) { d.transitions[0].tracks[1].keys[0].flags = kKeyDetaches; }},
        {"transition 0, track 0, key 1: action list 2 does not exist (2 action lists)",
         [&](GuiDocument& d) { slideKey(d, 1).action = 2; }},
        {"transition 0, track 0, key 2: the extra value is not a finite number",
         [&](GuiDocument& d) { slideKey(d, 2).extra = nan; }},
        {"action list 0, action 0: action kind 9 does not exist", [&](GuiDocument& d) { firstAction(d).kind = 9; }},
        {"action list 0, action 0: element 777 does not exist", [&](GuiDocument& d) { firstAction(d).elementId = 777; }},
        {"action list 0, action 0: image 5 does not exist", [&](GuiDocument& d) { firstAction(d).value = 5; }},
        {"action list 0, action 1: rect -1 does not exist",
         [](GuiDocument& d) { d.actionLists[0].actions[1].value = -1; }},
        {"action list 0, action 3: a text holds a NUL character",
         [](GuiDocument& d) { d.actionLists[0].actions[3].text += '\0'; }},
        {"action list 0, action 10: action list 2 does not exist",
         [](GuiDocument& d) { d.actionLists[0].actions[10].value = 2; }},
        {"action list 0, action 11: transition 2 does not exist (2 transitions)",
         [](GuiDocument& d) { d.actionLists[0].actions[11].value = 2; }},
        {"tree 1 > element 64: elements nested deeper than 64 levels",
         [](GuiDocument& d) {
             // kMaxElementDepth levels nested under tree 1's root go one past what the game reads.
             GuiElementDef* e = &d.trees[1];
             for (int depth = 1; depth <= kMaxElementDepth; ++depth)
                 e = &(e->children = {element(GuiRecordType::Plain, -1)})[0];
         }},
    };
    std::vector<std::string> errors;
    // The unedited document must pass, so each error below comes from its edit alone.
    ASSERT_TRUE(checkGuiDocument(everyRecordDocument(), &errors)) << errors.front();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        GuiDocument doc = everyRecordDocument();
        c.edit(doc);
        errors.clear();
        EXPECT_FALSE(checkGuiDocument(doc, &errors));
        // Each edit breaks exactly one rule and must yield exactly one message.
        ASSERT_EQ(errors.size(), 1u) << errors.front();
        // The message must begin with the expected text.
        EXPECT_EQ(errors[0].find(c.expected), 0u) << errors[0];
    }
}

TEST(GuiDocumentCheck, ReportsEveryFaultNotJustTheFirst) {
    GuiDocument doc = everyRecordDocument();
    // Image 4 comes after image 3, so recolouring from it breaks the earlier-image rule.
    doc.images[3].recolourOf = 4;
    doc.transitions[0].tracks[1].anchor = 12;
    doc.actionLists[0].actions[0].kind = 3000;
    std::vector<std::string> errors;
    EXPECT_FALSE(checkGuiDocument(doc, &errors));
    // Three faults in three sections give three messages, in the order images, transitions, action
    // lists.
    ASSERT_EQ(errors.size(), 3u);
    // rfind from position 0 tests that the message starts with the prefix.
    EXPECT_EQ(errors[0].rfind("image 3: ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("transition 0, track 1: ", 0), 0u);
    EXPECT_EQ(errors[2].rfind("action list 0, action 0: ", 0), 0u);
}

}  // namespace
