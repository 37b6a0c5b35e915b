// Tests of the GUI source text: parsing, refusals with file and line, printing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/shape_element.h"
#include "gui/text_element.h"
#include "gui/transition.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_source_parser.h"
#include "tools/gui_source_printer.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// These are the bytes the fixture writes into its files. The parser copies a file's bytes into the
// document without decoding them, so the tests compare data fields directly against these vectors.
const Bytes kLogo = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
const Bytes kPhoto = {0xFF, 0xD8, 0xFF, 0};
const Bytes kSide = {7, 7, 7};
// The font record is written only under fonts/, so the main source finds body.font through the
// search folders alone.
const Bytes kFontRecord = {1, 0, 2, 0, 0x10, 0x20};

// Every statement, kind and attribute of the format. The include brings a tree and an image
// whose file sits beside the included file; the font record is found in a search folder.
const char* const kFullSource = R"(# every statement of the format
string title "Corvanel \"Ostrel\"\n\xE9\\"
string blank@1 ""

image logo "logo.png" header=png
image photo "photo.jpg" header=jpeg  # a trailing comment
image dim recolour=logo matrix=1,0,0,0,0.5,0,0,0,-2.5e-3
rect whole 0 0 640 480
rect cell@1 -5 0x10 32 -32768
font body "body.font" textures=logo,dim

tree plain root@0 0 0 640 480
  image pic 1 2 3 4 image=logo rect=whole hidden
  image - 0 0 1 1 image=none rect=cell disabled no-hit
  colour-box box@900 0 0 10 10 colour=#80FF0000
  text label 0 0 100 20 font=body text="Hi there" flags=centre|middle|wrap|0x200 scale=0.8 wobble=3,-7
  button btn 0 0 10 10 normal=logo,dim hover=none,logo disabled=dim,none
  scaling-group group@5 0 0 10 10
    shape slash 0 0 5 5 shape=line shape-flags=falling width=3 colour=#FF00FF00 hidden disabled
    shape ring 0 0 5 5 shape=ellipse colour=#FFFFFFFF
  state-button sb 0 0 10 10 normal=logo,dim,whole hover=none,none,none disabled=logo,logo,cell pressed=dim,none,whole
  tiled tile 0 0 10 10 image=photo rect=whole flags=repeat|flip-y tile-x=0.5 tile-y=2
  coloured-text tinted 0 0 10 10 font=body text="x" flags=right colour=#FF112233
  coloured-text untinted 0 0 10 10 font=body text="y" flags=bottom|fit-scale|wobble
  point-list corners 0 0 50 50
    plain a 0 0 1 1
    point a 1 2 3 4 5 6 7 8
    plain b 0 0 1 1
    point b -1 -2 -3 -4 -5 -6 -7 -8
tree shape second 0 0 1 1 shape=outline colour=#00000000

include "parts/menu.gui"

transition fade@0
  track second anchor=centre
    key 0 10 20
    key 5 30 40 easing=ease-out opacity=128 actions=later extra=1.5 flags=2
  track pic anchor=bottom-right
    key 1 0 0 easing=in-out detach
transition pulse

actions later
  set-image pic none
  set-rect pic cell
  set-colour box #102030
  set-text label "new\x41"
  set-command btn 42
  set-command-once btn 0x10
  set-enabled group off
  set-enabled root on
  clear-commands btn
  send-command -3
  run later
  start pulse
  start fade now
  set-command-once pic later
)";

// Included from parts/. Its image file side.png sits in parts/ too, so it resolves beside the
// including file's path. Its tree and image come after the main source's own trees and images.
const char* const kMenuSource = R"(image side "side.png"
tree plain menu 0 0 320 240
  plain item 0 0 1 1
)";

class GuiSourceTextTest : public ::testing::Test {
protected:
    // The folder name carries the process id, so runs in parallel do not share files. parts/ and
    // fonts/ are made before anything is written into them.
    GuiSourceTextTest() : dir(fs::temp_directory_path() / ("gui_source_text_test_" + std::to_string(getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "parts");
        fs::create_directories(dir / "fonts");
        write("logo.png", kLogo);
        write("photo.jpg", kPhoto);
        write("parts/side.png", kSide);
        write("fonts/body.font", kFontRecord);
        write("parts/menu.gui", kMenuSource);
        write("self.gui", "# reads itself\ninclude \"self.gui\"\n");
        write("loop_a.gui", "include \"loop_b.gui\"\n");
        write("loop_b.gui", "\ninclude \"loop_a.gui\"\n");
    }
    ~GuiSourceTextTest() override { fs::remove_all(dir); }

    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Text goes through the byte overload, so source files are written byte for byte with no
    // newline translation.
    void write(const std::string& name, const std::string& text) { write(name, Bytes(text.begin(), text.end())); }

    std::string mainFile() const { return (dir / "main.gui").string(); }
    // The fonts folder comes before parts, and both are used for every parse in this suite,
    // including the malformed cases.
    std::vector<std::string> searchDirs() const { return {(dir / "fonts").string(), (dir / "parts").string()}; }

    // Text is parsed as though it were read from mainFile, so relative file names resolve against
    // the test folder and errors carry that path.
    bool parse(const std::string& text, GuiDocument* doc, std::vector<std::string>* errors) const {
        return parseGuiSourceText(text, mainFile(), searchDirs(), doc, errors);
    }

    // A failed parse is recorded, but the partial document is still returned, so later
    // expectations run and report their own differences.
    GuiDocument parseValid(const std::string& text) const {
        GuiDocument doc;
        std::vector<std::string> errors;
        EXPECT_TRUE(parse(text, &doc, &errors));
        for (const std::string& e : errors) ADD_FAILURE() << e;
        return doc;
    }

    fs::path dir;
};

// at() throws on a missing child instead of reading past the vector, and gtest reports the
// exception as a test failure.
const GuiElementDef& child(const GuiElementDef& e, size_t k) { return e.children.at(k); }

// Bit patterns are compared, so a NaN equals itself and -0 differs from +0; == would get both
// wrong for the edge document's floats.
bool sameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Every number, text and byte of two documents; names and places are labels and may differ.
void expectSameElement(const GuiElementDef& a, const GuiElementDef& b) {
    // Names and source places are left out of the comparison, since printing may make names up and
    // moves every line. Every number and text is compared, and children are compared recursively
    // in order.
    SCOPED_TRACE("element " + a.name + " / " + b.name);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(std::vector<int>({a.x, a.y, a.w, a.h}), std::vector<int>({b.x, b.y, b.w, b.h}));
    EXPECT_EQ(a.recordFlags(), b.recordFlags());
    EXPECT_EQ(a.image, b.image);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.imageFlags, b.imageFlags);
    EXPECT_TRUE(sameFloat(a.tileScaleX, b.tileScaleX) && sameFloat(a.tileScaleY, b.tileScaleY));
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.textFlags, b.textFlags);
    EXPECT_TRUE(sameFloat(a.scale, b.scale));
    EXPECT_EQ(a.wobble, b.wobble);
    EXPECT_EQ(a.wobbleAmplitude, b.wobbleAmplitude);
    EXPECT_EQ(a.wobblePeriod, b.wobblePeriod);
    for (size_t k = 0; k < a.buttonStates.size(); ++k) {
        EXPECT_EQ(a.buttonStates[k].match, b.buttonStates[k].match);
        EXPECT_EQ(a.buttonStates[k].replacement, b.buttonStates[k].replacement);
        EXPECT_EQ(a.buttonStates[k].rect, b.buttonStates[k].rect);
    }
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.shapeFlags, b.shapeFlags);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    // ASSERT inside a void helper ends only this call, so a size mismatch skips the rest of this
    // element's comparisons but the test goes on.
    ASSERT_EQ(a.points.size(), b.points.size());
    for (size_t k = 0; k < a.points.size(); ++k) {
        EXPECT_EQ(a.points[k].childId, b.points[k].childId);
        EXPECT_EQ(a.points[k].xy, b.points[k].xy);
    }
    ASSERT_EQ(a.children.size(), b.children.size());
    for (size_t k = 0; k < a.children.size(); ++k) expectSameElement(a.children[k], b.children[k]);
}

// Items are compared in document order, kind by kind. A count mismatch stops the comparison before
// index-by-index checks could read past the shorter vector.
void expectSameDocument(const GuiDocument& a, const GuiDocument& b) {
    ASSERT_EQ(a.strings.size(), b.strings.size());
    for (size_t i = 0; i < a.strings.size(); ++i) EXPECT_EQ(a.strings[i].text, b.strings[i].text);
    ASSERT_EQ(a.images.size(), b.images.size());
    for (size_t i = 0; i < a.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(a.images[i].recolourOf, b.images[i].recolourOf);
        EXPECT_EQ(a.images[i].header, b.images[i].header);
        EXPECT_EQ(a.images[i].data, b.images[i].data);
        EXPECT_EQ(a.images[i].file, b.images[i].file);
        // All nine matrix entries are compared through sameFloat, so the NaN and -0 in the edge
        // document must come back with the same bits.
        for (size_t k = 0; k < 9; ++k) EXPECT_TRUE(sameFloat(a.images[i].matrix[k], b.images[i].matrix[k])) << k;
    }
    ASSERT_EQ(a.rects.size(), b.rects.size());
    for (size_t i = 0; i < a.rects.size(); ++i) {
        const GuiRectDef &p = a.rects[i], &q = b.rects[i];
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.w, p.h}), std::vector<int>({q.x, q.y, q.w, q.h}));
    }
    ASSERT_EQ(a.fonts.size(), b.fonts.size());
    for (size_t i = 0; i < a.fonts.size(); ++i) {
        EXPECT_EQ(a.fonts[i].file, b.fonts[i].file);
        EXPECT_EQ(a.fonts[i].record, b.fonts[i].record);
        EXPECT_EQ(a.fonts[i].textures, b.fonts[i].textures);
    }
    ASSERT_EQ(a.trees.size(), b.trees.size());
    for (size_t i = 0; i < a.trees.size(); ++i) expectSameElement(a.trees[i], b.trees[i]);
    ASSERT_EQ(a.transitions.size(), b.transitions.size());
    for (size_t i = 0; i < a.transitions.size(); ++i) {
        ASSERT_EQ(a.transitions[i].tracks.size(), b.transitions[i].tracks.size());
        for (size_t t = 0; t < a.transitions[i].tracks.size(); ++t) {
            const GuiTrackDef &p = a.transitions[i].tracks[t], &q = b.transitions[i].tracks[t];
            EXPECT_EQ(p.elementId, q.elementId);
            EXPECT_EQ(p.anchor, q.anchor);
            ASSERT_EQ(p.keys.size(), q.keys.size());
            for (size_t k = 0; k < p.keys.size(); ++k) {
                const GuiKeyDef &x = p.keys[k], &y = q.keys[k];
                // storedFlags() is compared instead of the raw flags field because it also carries
                // whether an opacity and an extra were written (0x80 and 0x40 in the fade key
                // below), so a lost attribute shows up here.
                EXPECT_EQ(std::vector<int>({x.time, x.action, x.x, x.y, x.easing, x.storedFlags(), x.opacity}),
                          std::vector<int>({y.time, y.action, y.x, y.y, y.easing, y.storedFlags(), y.opacity}));
                EXPECT_TRUE(sameFloat(x.extra, y.extra));
            }
        }
    }
    ASSERT_EQ(a.actionLists.size(), b.actionLists.size());
    for (size_t i = 0; i < a.actionLists.size(); ++i) {
        ASSERT_EQ(a.actionLists[i].actions.size(), b.actionLists[i].actions.size());
        for (size_t k = 0; k < a.actionLists[i].actions.size(); ++k) {
            const GuiActionDef &x = a.actionLists[i].actions[k], &y = b.actionLists[i].actions[k];
            EXPECT_EQ(std::vector<int>({x.kind, x.elementId, x.value, x.red, x.green, x.blue, x.flag}),
                      std::vector<int>({y.kind, y.elementId, y.value, y.red, y.green, y.blue, y.flag}));
            EXPECT_EQ(x.text, y.text);
        }
    }
}

TEST_F(GuiSourceTextTest, ReadsEveryStatementKindAndAttributeIntoItsNumbers) {
    // kFullSource uses every statement, kind and attribute once or more, so each expectation below
    // pins one part of the parse to the number it produces.
    const GuiDocument doc = parseValid(kFullSource);

    ASSERT_EQ(doc.strings.size(), 2u);
    EXPECT_EQ(doc.strings[0].text, "Corvanel \"Ostrel\"\n\xE9\\");
    EXPECT_EQ(doc.strings[1].name, "blank");
    EXPECT_EQ(doc.strings[1].place.line, 3);

    // The included image follows the ones written before the include.
    ASSERT_EQ(doc.images.size(), 4u);
    // The header word is stored as written, and the data is the file's bytes exactly.
    EXPECT_EQ(doc.images[0].header, "png");
    EXPECT_EQ(doc.images[0].data, kLogo);
    EXPECT_EQ(doc.images[0].file, "logo.png");
    EXPECT_EQ(doc.images[1].header, "jpeg");
    EXPECT_EQ(doc.images[1].data, kPhoto);
    // A recolour image points at its source image's index (logo is 0) and holds no bytes of its
    // own; the matrix floats keep their exact values, including -2.5e-3.
    EXPECT_EQ(doc.images[2].recolourOf, 0);
    EXPECT_TRUE(doc.images[2].data.empty());
    EXPECT_EQ(doc.images[2].matrix, (std::array<float, 9>{1, 0, 0, 0, 0.5f, 0, 0, 0, -2.5e-3f}));
    EXPECT_EQ(doc.images[3].name, "side");
    EXPECT_EQ(doc.images[3].data, kSide);
    // An image read from a file has no recolour source, which is stored as -1.
    EXPECT_EQ(doc.images[3].recolourOf, -1);
    // An included item records the included file's full path and its line within that file, not a
    // line of the main source.
    EXPECT_EQ(doc.images[3].place.file, (dir / "parts" / "menu.gui").string());
    EXPECT_EQ(doc.images[3].place.line, 1);

    ASSERT_EQ(doc.rects.size(), 2u);
    // Hex is accepted (0x10 gives 16), and -32768 is accepted as the bottom of the int16 range.
    EXPECT_EQ(std::vector<int>({doc.rects[1].x, doc.rects[1].y, doc.rects[1].w, doc.rects[1].h}),
              std::vector<int>({-5, 16, 32, -32768}));
    ASSERT_EQ(doc.fonts.size(), 1u);
    EXPECT_EQ(doc.fonts[0].record, kFontRecord);
    EXPECT_EQ(doc.fonts[0].file, "body.font");
    // The textures list names images, stored as their indices: logo is 0 and dim is 2.
    EXPECT_EQ(doc.fonts[0].textures, (std::vector<int16_t>{0, 2}));

    // Trees: root, second, menu (from the include). Unpinned named elements take the free ids
    // from the tree count on, in source order, around the pinned 5 and 900.
    ASSERT_EQ(doc.trees.size(), 3u);
    // Trees take indices 0 to 2 and the lookup ids of nested elements start at the tree count, 3.
    // Every pin in the document is known before free ids are handed out, so btn skips 5, which
    // group pins further down the source.
    const GuiElementDef& root = doc.trees[0];
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.type, GuiRecordType::Plain);
    EXPECT_EQ(root.place.line, 12);
    std::vector<int> ids;
    for (const GuiElementDef& c : root.children) ids.push_back(c.id);
    // Traced in source order: pic 3, the anonymous image -1, box pinned 900, label 4, btn 6 (5 is
    // pinned), group pinned 5, slash 7, ring 8, sb 9, tile 10, tinted 11, untinted 12, corners 13,
    // then a 14 and b 15, leaving 16 for the included tree's item.
    EXPECT_EQ(ids, (std::vector<int>{3, -1, 900, 4, 6, 5, 9, 10, 11, 12, 13}));
    EXPECT_EQ(child(child(root, 5), 0).id, 7);
    EXPECT_EQ(child(child(root, 5), 1).id, 8);
    EXPECT_EQ(doc.trees[2].id, 2);
    EXPECT_EQ(child(doc.trees[2], 0).id, 16);  // after a 14 and b 15

    const GuiElementDef& pic = child(root, 0);
    EXPECT_EQ(pic.type, GuiRecordType::Image);
    EXPECT_EQ(std::vector<int>({pic.x, pic.y, pic.w, pic.h, pic.image, pic.rect}), std::vector<int>({1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(pic.recordFlags(), GuiRecordType::Image | GuiRecordFlag::Enabled);  // hidden: bit 7 clear
    const GuiElementDef& anonymous = child(root, 1);
    EXPECT_EQ(anonymous.name, "");
    EXPECT_EQ(anonymous.image, -1);
    EXPECT_EQ(anonymous.rect, 1);
    // Writing disabled clears the Enabled bit but keeps Visible, and no-hit adds NoHitTest.
    // image=none is stored as -1, and rect=cell as index 1.
    EXPECT_EQ(anonymous.recordFlags(), GuiRecordType::Image | GuiRecordFlag::Visible | GuiRecordFlag::NoHitTest);
    EXPECT_EQ(child(root, 2).colour, 0x80FF0000u);
    // A colour box written with neither hidden nor disabled stores its type together with the
    // Normal flags.
    EXPECT_EQ(child(root, 2).recordFlags(), GuiRecordType::ColourBox | GuiRecordFlag::Normal);

    const GuiElementDef& label = child(root, 3);
    EXPECT_EQ(label.text, "Hi there");
    EXPECT_EQ(label.font, 0);
    // A raw number among the named flags, here 0x200, is kept alongside them, and the printer
    // writes it back the same way.
    EXPECT_EQ(label.textFlags, TextFlag::AlignCentre | TextFlag::AlignMiddle | TextFlag::Wrap | 0x200);
    EXPECT_EQ(label.scale, 0.8f);
    EXPECT_TRUE(label.wobble);
    EXPECT_EQ(label.wobbleAmplitude, 3);
    // Both wobble values are plain integers, so a negative period is accepted.
    EXPECT_EQ(label.wobblePeriod, -7);

    const GuiElementDef& btn = child(root, 4);
    EXPECT_EQ(btn.type, GuiRecordType::Button);
    std::vector<int> states;
    for (const GuiButtonStateDef& s : btn.buttonStates) states.insert(states.end(), {s.match, s.replacement, s.rect});
    // A plain button stores four states of match, replacement and rect. normal=logo,dim gives
    // 0,2,-1, hover=none,logo gives -1,0,-1, disabled=dim,none gives 2,-1,-1, and the pressed
    // state, not written for a button, stays all -1.
    EXPECT_EQ(states, (std::vector<int>{0, 2, -1, -1, 0, -1, 2, -1, -1, -1, -1, -1}));

    const GuiElementDef& group = child(root, 5);
    EXPECT_EQ(group.type, GuiRecordType::ScalingGroup);
    const GuiElementDef& slash = child(group, 0);
    EXPECT_EQ(std::vector<int>({slash.shape, slash.shapeFlags, slash.lineWidth}),
              std::vector<int>({ShapeKind::Line, kShapeLineFromTopLeft, 3}));
    EXPECT_EQ(slash.colour, 0xFF00FF00u);
    // Writing both hidden and disabled leaves only the type bits in the record flags.
    EXPECT_EQ(slash.recordFlags(), GuiRecordType::Shape);
    EXPECT_EQ(child(group, 1).shape, ShapeKind::Ellipse);
    // A shape with no width= gets a line width of 1.
    EXPECT_EQ(child(group, 1).lineWidth, 1);

    const GuiElementDef& sb = child(root, 6);
    EXPECT_EQ(sb.type, GuiRecordType::ButtonWithRects);
    states.clear();
    for (const GuiButtonStateDef& s : sb.buttonStates) states.insert(states.end(), {s.match, s.replacement, s.rect});
    // A state-button takes a rect in every state: normal=logo,dim,whole gives 0,2,0, hover gives
    // three -1, disabled=logo,logo,cell gives 0,0,1, and pressed=dim,none,whole gives 2,-1,0.
    EXPECT_EQ(states, (std::vector<int>{0, 2, 0, -1, -1, -1, 0, 0, 1, 2, -1, 0}));

    const GuiElementDef& tile = child(root, 7);
    EXPECT_EQ(tile.image, 1);
    // flags= gives Repeat and FlipY. Writing tile-x= and tile-y= sets the TileX and TileY bits as
    // well as the scales, which is why those two bits cannot be written among the flags.
    EXPECT_EQ(tile.imageFlags, ImageFlag::Repeat | ImageFlag::FlipY | ImageFlag::TileX | ImageFlag::TileY);
    EXPECT_EQ(tile.tileScaleX, 0.5f);
    EXPECT_EQ(tile.tileScaleY, 2.0f);

    // On a coloured-text, writing colour= sets the Styled bit, which cannot be written by hand
    // there.
    EXPECT_EQ(child(root, 8).textFlags, TextFlag::AlignRight | TextFlag::Styled);
    EXPECT_EQ(child(root, 8).colour, 0xFF112233u);
    // Without colour=, the Styled bit stays clear and the colour is opaque white.
    EXPECT_EQ(child(root, 9).textFlags, TextFlag::AlignBottom | TextFlag::FitScale | TextFlag::Wobble);
    EXPECT_EQ(child(root, 9).colour, 0xFFFFFFFFu);

    const GuiElementDef& corners = child(root, 10);
    ASSERT_EQ(corners.children.size(), 2u);
    ASSERT_EQ(corners.points.size(), 2u);
    // A point names its child by that child's lookup id, so a and b come out as 14 and 15.
    EXPECT_EQ(corners.points[0].childId, 14);
    EXPECT_EQ(corners.points[1].childId, 15);
    EXPECT_EQ(corners.points[1].xy, (std::array<int16_t, 8>{-1, -2, -3, -4, -5, -6, -7, -8}));
    // The point line's place is kept so that later checks can report faults on that line.
    EXPECT_EQ(corners.points[1].place.line, 29);

    EXPECT_EQ(doc.trees[1].type, GuiRecordType::Shape);
    EXPECT_EQ(doc.trees[1].shape, ShapeKind::RectangleOutline);
    // colour=#00000000 is stored as 0, which shows that a zero alpha is kept.
    EXPECT_EQ(doc.trees[1].colour, 0u);

    // Transitions: a key names an action list written after it.
    ASSERT_EQ(doc.transitions.size(), 2u);
    const GuiTransitionDef& fade = doc.transitions[0];
    ASSERT_EQ(fade.tracks.size(), 2u);
    EXPECT_EQ(fade.tracks[0].elementId, 1);  // a tree: its index
    EXPECT_EQ(fade.tracks[0].anchor, TransitionAnchor::Centre);
    ASSERT_EQ(fade.tracks[0].keys.size(), 2u);
    const GuiKeyDef& plainKey = fade.tracks[0].keys[0];
    // A key with no attributes has step easing, stored flags 1 and action -1, meaning no list.
    EXPECT_EQ(std::vector<int>({plainKey.time, plainKey.x, plainKey.y, plainKey.easing, plainKey.storedFlags(), plainKey.action}),
              std::vector<int>({0, 10, 20, TransitionEasing::Step, 1, -1}));
    const GuiKeyDef& fullKey = fade.tracks[0].keys[1];
    // actions=later names a list written further down the source, which resolves to index 0.
    EXPECT_EQ(std::vector<int>({fullKey.time, fullKey.x, fullKey.y, fullKey.easing, fullKey.opacity, fullKey.action}),
              std::vector<int>({5, 30, 40, TransitionEasing::EaseOut, 128, 0}));
    EXPECT_EQ(fullKey.storedFlags(), 2 | 0x80 | 0x40);  // with its opacity and extra
    EXPECT_EQ(fullKey.extra, 1.5f);
    EXPECT_EQ(fade.tracks[1].elementId, 3);  // a nested element: its lookup id
    EXPECT_EQ(fade.tracks[1].anchor, TransitionAnchor::BottomRight);
    EXPECT_EQ(fade.tracks[1].keys[0].easing, TransitionEasing::InOut);
    // detach is stored as kKeyDetaches in the flags, which is why it cannot be written together
    // with flags=.
    EXPECT_EQ(fade.tracks[1].keys[0].flags, kKeyDetaches);
    EXPECT_TRUE(doc.transitions[1].tracks.empty());

    ASSERT_EQ(doc.actionLists.size(), 1u);
    const std::vector<GuiActionDef>& a = doc.actionLists[0].actions;
    // One action for each action line in the order written, with set-enabled and start each
    // appearing twice in different forms.
    ASSERT_EQ(a.size(), 14u);
    auto fields = [](const GuiActionDef& x) {
        return std::vector<int>({x.kind, x.elementId, x.value, x.red, x.green, x.blue, x.flag});
    };
    using K = std::vector<int>;
    EXPECT_EQ(fields(a[0]), (K{GuiActionKind::SetImage, 3, -1, 0, 0, 0, 0}));
    EXPECT_EQ(fields(a[1]), (K{GuiActionKind::SetImageRect, 3, 1, 0, 0, 0, 0}));
    // The element is box's pinned id 900, and #102030 is split into its red, green and blue bytes.
    EXPECT_EQ(fields(a[2]), (K{GuiActionKind::SetColour, 900, 0, 0x10, 0x20, 0x30, 0}));
    EXPECT_EQ(fields(a[3]), (K{GuiActionKind::SetText, 4, 0, 0, 0, 0, 0}));
    // The \x41 escape is decoded in action text just as in string statements.
    EXPECT_EQ(a[3].text, "newA");
    EXPECT_EQ(fields(a[4]), (K{GuiActionKind::SetCommand, 6, 42, 0, 0, 0, 0}));
    // 0x10 is stored as 16; the click value of set-command and set-command-once names an action
    // list by index.
    EXPECT_EQ(fields(a[5]), (K{GuiActionKind::SetCommandOnce, 6, 16, 0, 0, 0, 0}));
    // set-enabled off stores flag 0 on group's pinned id 5; on stores flag 1 on root, tree 0.
    EXPECT_EQ(fields(a[6]), (K{GuiActionKind::SetEnabled, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fields(a[7]), (K{GuiActionKind::SetEnabled, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(fields(a[8]), (K{GuiActionKind::ClearCommands, 6, 0, 0, 0, 0, 0}));
    // Actions that address no element store -1. The parser accepts -3, leaving command ranges to
    // the rules checks, which refuse codes below 1.
    EXPECT_EQ(fields(a[9]), (K{GuiActionKind::SendCommand, -1, -3, 0, 0, 0, 0}));
    // A list may name itself here; running itself is refused only by the rules checks.
    EXPECT_EQ(fields(a[10]), (K{GuiActionKind::RunActionList, -1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fields(a[11]), (K{GuiActionKind::StartTransition, -1, 1, 0, 0, 0, 1}));  // 100 ms later
    EXPECT_EQ(fields(a[12]), (K{GuiActionKind::StartTransition, -1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a[12].place.line, 55);
    EXPECT_EQ(fields(a[13]), (K{GuiActionKind::SetCommandOnce, 3, 0, 0, 0, 0, 0}));  // the list a click runs
}

TEST_F(GuiSourceTextTest, PrintingASourceAndReadingItBackGivesTheSameDocument) {
    // A parse, a print and a second parse must agree on every number, and a second print must give
    // the same text, so the printer's output is stable.
    const GuiDocument doc = parseValid(kFullSource);
    const std::string printed = printGuiSource(doc);
    const GuiDocument again = parseValid(printed);
    expectSameDocument(doc, again);
    // Names written in the source survive printing.
    EXPECT_EQ(again.trees[0].children[3].name, "label");
    EXPECT_EQ(again.actionLists[0].name, "later");
    EXPECT_EQ(printGuiSource(again), printed);
    // The printer writes label's assigned id as a pin, @4, so numbering survives a reread even
    // where the source left the id free.
    EXPECT_NE(printed.find("\n  text label@4 0 0 100 20 font=body text=\"Hi there\" flags=centre|middle|wrap|0x200 "
                           "scale=0.8 wobble=3,-7\n"),
              std::string::npos)
        << printed;
    // An empty transition prints as a single line followed by a blank line before the next
    // statement.
    EXPECT_NE(printed.find("\n\ntransition pulse\n\nactions later\n"), std::string::npos) << printed;
    // A click value that names no action list stays a number (42, and 16 for the 0x10 source),
    // while one that names a list, as below, is printed by that list's name.
    EXPECT_NE(printed.find("\n  set-command btn 42\n  set-command-once btn 16\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n  set-command-once pic later\n"), std::string::npos) << printed;
}

// A document as decoded bytes give it: names missing or clashing, codes without words,
// bits without names, floats at their edges, every byte in a text, a point on an
// element without an id.
GuiDocument edgeDocument() {
    // Built directly rather than parsed, so it can hold values the source never produces and test
    // how the printer writes them.
    GuiDocument doc;
    std::string allBytes;
    // Every byte from 1 to 255 appears; 0 is left out because the source refuses the \x00 escape.
    for (int c = 1; c < 256; ++c) allBytes.push_back(char(c));
    doc.strings.push_back({"", allBytes, {}});
    GuiImageDef logo;
    // Both images are named dup. The first keeps the name and the second is printed as image1, and
    // an empty header prints with no header= at all.
    logo.name = "dup";
    logo.file = "logo.png";
    logo.data = kLogo;
    logo.header = "png";
    GuiImageDef photo = logo;
    photo.file = "photo.jpg";
    photo.data = kPhoto;
    photo.header = "";
    GuiImageDef tinted;
    tinted.recolourOf = 1;
    // Floats at their edges (a denormal, the largest finite value, -0, infinity, a quiet NaN, a
    // negative normal and 16777217 rounded to float) must come back bit for bit through the
    // printed text.
    tinted.matrix = {1e-45f, FLT_MAX, -0.0f, 0.1f, std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::quiet_NaN(), -1.17549435e-38f, 16777217.0f, 3.0f};
    doc.images = {logo, photo, tinted};
    // `none` cannot stand as a name in the source, so this rect is printed as rect0.
    doc.rects.push_back({"none", -32768, 32767, -1, 0, {}});
    // Texture indices 1 and 0 print as the names their images end up with: image1,dup.
    doc.fonts.push_back({"", "body.font", kFontRecord, {1, 0}, {}});

    GuiElementDef corners;
    corners.type = GuiRecordType::PointList;
    corners.id = 0;
    // first and second keep the default id. first gets a made name, e_minus1@-1, because a point
    // names it; second, which no point names, prints anonymous as `-`.
    GuiElementDef first, second, far, negative;
    second.hidden = true;
    // far's made name would be e900, but panel already holds that name, so far prints as e900_2
    // and so does its point.
    far.id = 900;
    far.disabled = true;
    negative.id = -5;
    negative.name = "neg";
    negative.noHitTest = true;
    corners.children = {first, second, far, negative};
    // The point on far has no corners set, so it prints as eight zeros.
    corners.points = {{-1, {1, 2, 3, 4, 5, 6, 7, 8}, {}}, {900, {}, {}}, {-5, {-1, -1, -1, -1, 0, 0, 0, 0}, {}}};

    GuiElementDef panel;
    panel.type = GuiRecordType::Text;
    panel.id = 1;
    panel.name = "e900";  // taken from the element that has that id's made name
    panel.text = "say \"hi\"\\\n";
    panel.font = 0;
    // The unnamed bits 0x200 and 0x8000 merge into one number, printed as wrap|0x8200.
    panel.textFlags = int16_t(0x8000 | 0x200 | TextFlag::Wrap);
    // -0 prints as scale=-0, so the sign survives rereading.
    panel.scale = -0.0f;
    panel.wobble = true;
    panel.wobbleAmplitude = 255;
    // The wobble values stand at the ends of their ranges and print as wobble=255,-32768.
    panel.wobblePeriod = INT16_MIN;
    GuiElementDef styled = panel;
    styled.type = GuiRecordType::ColouredText;
    styled.id = 1000;
    styled.name = "styled";
    // With Styled set, the colour is printed even though it is 0, giving flags=centre
    // colour=#00000000.
    styled.textFlags = TextFlag::Styled | TextFlag::AlignCentre;
    styled.colour = 0;
    styled.wobble = false;
    styled.wobbleAmplitude = 0;
    styled.wobblePeriod = 0;
    styled.scale = 1.0f;
    GuiElementDef unstyled = styled;
    unstyled.id = 1001;
    unstyled.name = "unstyled";
    unstyled.textFlags = 0;
    unstyled.colour = 0xFFFFFFFF;
    GuiElementDef tiled;
    tiled.type = GuiRecordType::TiledImage;
    tiled.id = 1002;
    tiled.image = -1;
    tiled.rect = 0;
    // The TileX bit comes out as a tile-x= attribute, here tile-x=1, not among the flags.
    tiled.imageFlags = int16_t(ImageFlag::TileX | 0x40);
    GuiElementDef shape;
    shape.type = GuiRecordType::Shape;
    shape.id = 1003;
    // Shape 7 has no word and prints as a number; 0x83 prints as falling|0x81, with the named bit
    // split off and the rest kept as a number.
    shape.shape = 7;
    shape.shapeFlags = 0x83;
    shape.lineWidth = 0;
    shape.colour = 0x12345678;
    GuiElementDef stateButton;
    stateButton.type = GuiRecordType::ButtonWithRects;
    stateButton.id = 1004;
    // A state-button carries all four states, including pressed.
    stateButton.buttonStates = {{{0, -1, 0}, {-1, -1, -1}, {2, 1, -1}, {-1, 0, 0}}};
    GuiElementDef button;
    button.type = GuiRecordType::Button;
    // This button sets only its hover state.
    button.buttonStates[1] = {1, 2, -1};
    GuiElementDef image;
    image.type = GuiRecordType::Image;
    image.image = 2;
    image.rect = 0;
    GuiElementDef box;
    box.type = GuiRecordType::ColourBox;
    box.colour = 0;
    GuiElementDef group;
    group.type = GuiRecordType::ScalingGroup;
    group.id = 1005;
    group.children = {button, image, box};
    panel.children = {styled, unstyled, tiled, shape, stateButton, group};
    doc.trees = {corners, panel};

    GuiTransitionDef slide;
    GuiTrackDef track;
    track.elementId = 900;
    // An anchor and an easing with no word print as numbers: anchor=200 and easing=77.
    track.anchor = 200;
    GuiKeyDef held;
    held.easing = 77;
    // Flags 0 prints as detach, and an opacity of 0 is still written because hasOpacity is set.
    held.flags = 0;
    held.hasOpacity = true;
    held.opacity = 0;
    GuiKeyDef late;
    late.time = INT16_MAX;
    // flags=3 is written as a number. The extra prints as -1e-07, and action 1 prints as the name
    // of list 1, actions0.
    late.flags = 3;
    late.hasExtra = true;
    late.extra = -1e-7f;
    late.action = 1;
    track.keys = {held, late};
    GuiTrackDef rootTrack;
    // A track on a tree names it by index, so 1 prints as the tree panel's name, e900.
    rootTrack.elementId = 1;
    rootTrack.keys = {GuiKeyDef()};
    slide.tracks = {track, rootTrack};
    doc.transitions = {slide};

    auto action = [](int16_t kind, int16_t element, int16_t value) {
        GuiActionDef a;
        a.kind = kind;
        a.elementId = element;
        a.value = value;
        return a;
    };
    // The unnamed list would get the made name actions0, which list 1 already holds, so it prints
    // as actions0_2 while list 1 keeps its own name.
    GuiActionListDef unnamed, named;
    named.name = "actions0";
    // Element -5 prints by its own name, neg.
    GuiActionDef colour = action(GuiActionKind::SetColour, -5, 0);
    colour.red = 1;
    colour.green = 0xAB;
    colour.blue = 0xFF;
    GuiActionDef text = action(GuiActionKind::SetText, 1, 0);
    text.text = "line\nline";
    GuiActionDef enable = action(GuiActionKind::SetEnabled, 1000, 0);
    enable.flag = true;
    // A start with flag true prints without `now`; the one before it, with flag 0, prints as
    // `start transition0 now`.
    GuiActionDef later = action(GuiActionKind::StartTransition, -1, 0);
    later.flag = true;
    unnamed.actions = {action(GuiActionKind::SetImage, 0, -1),
                       action(GuiActionKind::SetImageRect, 900, 0),
                       colour,
                       text,
                       action(GuiActionKind::SetCommand, 1001, INT16_MIN),
                       action(GuiActionKind::SetCommandOnce, 1001, INT16_MAX),
                       action(GuiActionKind::SetEnabled, 1005, 0),
                       enable,
                       action(GuiActionKind::ClearCommands, 1004, 0),
                       action(GuiActionKind::SendCommand, -1, -32768),
                       action(GuiActionKind::RunActionList, -1, 1),
                       action(GuiActionKind::StartTransition, -1, 0),
                       later};
    doc.actionLists = {unnamed, named};
    return doc;
}

TEST_F(GuiSourceTextTest, PrintsADecodedDocumentSoThatItReadsBackTheSame) {
    const GuiDocument doc = edgeDocument();
    const std::string printed = printGuiSource(doc);
    const GuiDocument again = parseValid(printed);
    expectSameDocument(doc, again);
    // The checked pieces below show where the printer had to make up a name or fall back to a
    // number.
    EXPECT_EQ(printGuiSource(again), printed);
    // Names made from numbers where the document has none or one that cannot stand.
    for (const char* line : {"string string0 \"\\x01", "image dup \"logo.png\" header=png\nimage image1 \"photo.jpg\"\n",
                             "rect rect0 -32768 32767 -1 0\n", "font font0 \"body.font\" textures=image1,dup\n",
                             "tree point-list tree0 0 0 0 0\n  plain e_minus1@-1 ", "\n  plain - 0 0 0 0 hidden\n",
                             "\n  plain e900_2@900 0 0 0 0 disabled\n", "point e900_2 0 0 0 0 0 0 0 0\n",
                             "\ntree text e900 ", " flags=wrap|0x8200 scale=-0 wobble=255,-32768\n",
                             " flags=centre colour=#00000000\n", "tile-x=1\n", " shape=7 shape-flags=falling|0x81 width=0 ",
                             "\ntransition transition0\n  track e900_2 anchor=200\n    key 0 0 0 easing=77 opacity=0 detach\n"
                             "    key 32767 0 0 actions=actions0 extra=-1e-07 flags=3\n  track e900\n",
                             "\nactions actions0_2\n  set-image tree0 none\n", "  start transition0 now\n  start transition0\n"}) {
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n---\n" << printed;
    }
}

struct MalformedCase {
    const char* what;
    const char* source;
    // When a fault lies in an included file, the case names that file relative to the test folder.
    const char* file;  // where the fault is reported; null: the main source
    int line;
    const char* says;
};

// Only the first error is checked, for its file-and-line prefix and for the expected text. In the
// cycle cases that first error lies in the file that closes the cycle, not in the main source.
const MalformedCase kMalformedCases[] = {
    {"unknown statement", "rect r 0 0 1 1\nwidget w\n", nullptr, 2, "unknown statement `widget`"},
    {"unknown element kind", "tree plain t 0 0 1 1\n  circle c 0 0 1 1\n", nullptr, 2, "unknown element kind `circle`"},
    {"unknown attribute", "rect r 0 0 1 1\ntree image t 0 0 1 1 image=none rect=r size=3\n", nullptr, 2,
     "unknown attribute `size=`"},
    {"word after the last field", "rect r 0 0 1 1 1\n", nullptr, 1, "unexpected word `1`"},
    {"repeated attribute", "tree plain t 0 0 1 1 hidden hidden\n", nullptr, 1, "repeated attribute `hidden`"},
    {"repeated valued attribute", "rect r 0 0 1 1\ntree image t 0 0 1 1 image=none rect=r rect=r\n", nullptr, 2,
     "repeated attribute `rect`"},
    {"missing attribute", "tree colour-box t 0 0 1 1\n", nullptr, 1, "missing attribute `colour=`"},
    {"missing button state", "tree button b 0 0 1 1 normal=none,none hover=none,none\n", nullptr, 1,
     "missing attribute `disabled=`"},
    {"missing fields", "rect r 0 0 1\n", nullptr, 1, "`rect` needs NAME X Y W H"},
    {"tab in the indentation", "tree plain t 0 0 1 1\n\tplain c 0 0 1 1\n", nullptr, 2, "tab in the indentation"},
    {"tab between words", "rect r\t0 0 1 1\n", nullptr, 1, "tab between words"},
    {"indented first line", "  rect r 0 0 1 1\n", nullptr, 1, "no line above it"},
    {"indentation out of step", "tree plain t 0 0 1 1\n    plain a 0 0 1 1\n  plain b 0 0 1 1\n", nullptr, 3,
     "indentation does not match"},
    {"line under a resource", "rect r 0 0 1 1\n  rect s 0 0 1 1\n", nullptr, 2, "`rect` takes no lines under it"},
    {"line under an action", "actions a\n  send-command 1\n    send-command 2\n", nullptr, 3,
     "`send-command` takes no lines under it"},
    {"key straight under a transition", "transition t\n  key 0 0 0\n", nullptr, 2, "holds `track` lines"},
    {"bad number", "rect r 0 0 1x 1\n", nullptr, 1, "`1x` is not a number"},
    {"int16 out of range", "rect r 0 0 32768 1\n", nullptr, 1, "`32768` is out of range (-32768 to 32767)"},
    {"hex out of range", "rect r -0x8001 0 1 1\n", nullptr, 1, "`-0x8001` is out of range"},
    {"byte out of range", "tree plain t 0 0 1 1\ntransition f\n  track t\n    key 0 0 0 opacity=256\n", nullptr, 4,
     "`256` is out of range (0 to 255)"},
    {"bad float", "font f \"body.font\"\ntree text t 0 0 1 1 font=f text=\"\" scale=1.5.2\n", nullptr, 2,
     "`1.5.2` is not a float"},
    {"bad colour", "tree colour-box t 0 0 1 1 colour=#FFF\n", nullptr, 1, "`#FFF` is not a colour #AARRGGBB"},
    {"opaque colour with alpha", "tree plain t 0 0 1 1\nactions a\n  set-colour t #FF102030\n", nullptr, 3,
     "`#FF102030` is not a colour #RRGGBB"},
    {"unterminated text", "string s \"abc\n", nullptr, 1, "without its closing quote"},
    {"NUL escape", "string s \"a\\x00\"\n", nullptr, 1, "`\\x00` is refused"},
    {"unknown escape", "string s \"a\\q\"\n", nullptr, 1, "unknown escape `\\q`"},
    {"text run into a word", "string s \"a\"b\n", nullptr, 1, "followed by a space"},
    {"text not in quotes", "font f \"body.font\"\ntree text t 0 0 1 1 font=f text=hello\n", nullptr, 2,
     "`text=` takes a text in quotes"},
    {"unresolved name", "tree image t 0 0 1 1 image=nothing rect=r\nrect r 0 0 1 1\n", nullptr, 1,
     "unresolved image `nothing`"},
    {"unresolved element", "actions a\n  clear-commands ghost\n", nullptr, 2, "unresolved element `ghost`"},
    {"none where a reference is needed", "tree image t 0 0 1 1 image=none rect=none\n", nullptr, 1,
     "`none` is not allowed here"},
    {"duplicate name", "rect r 0 0 1 1\nrect r 0 0 2 2\n", nullptr, 2, "duplicate name `r` (first at "},
    {"tree and element share names", "tree plain t 0 0 1 1\n  plain t 0 0 1 1\n", nullptr, 2, "duplicate name `t`"},
    {"two pins on one index", "rect a@0 0 0 1 1\nrect b@0 0 0 1 1\n", nullptr, 2, "`b` is pinned to 0, which "},
    {"gap between rects", "rect a 0 0 1 1\nrect b@2 0 0 1 1\n", nullptr, 2,
     "`b` is pinned to 2 but no rect stands at index 1"},
    {"gap before an image", "image i@1 \"logo.png\"\n", nullptr, 1, "but no image stands at index 0"},
    {"anonymous tree", "tree plain - 0 0 1 1\n", nullptr, 1, "`-` is not a name"},
    {"reserved name", "rect none 0 0 1 1\n", nullptr, 1, "`none` is not a name"},
    {"missing file", "image i \"absent.png\"\n", nullptr, 1, "cannot read `absent.png`"},
    {"missing font record", "font f \"absent.font\"\n", nullptr, 1, "cannot read `absent.font`"},
    {"missing include", "\ninclude \"absent.gui\"\n", nullptr, 2, "cannot read `absent.gui`"},
    {"include cycle", "include \"self.gui\"\n", "self.gui", 2, "include cycle: `self.gui`"},
    {"include cycle through two files", "include \"loop_a.gui\"\n", "loop_b.gui", 2, "include cycle: `loop_a.gui`"},
    {"unknown header", "image i \"logo.png\" header=gif\n", nullptr, 1, "unknown header `gif`"},
    {"styled on coloured-text", "font f \"body.font\"\ntree coloured-text t 0 0 1 1 font=f text=\"\" flags=wrap|styled\n",
     nullptr, 2, "`styled` is not written on a coloured-text"},
    {"styled bit on coloured-text", "font f \"body.font\"\ntree coloured-text t 0 0 1 1 font=f text=\"\" flags=0x20\n",
     nullptr, 2, "`styled` is not written on a coloured-text"},
    {"unknown text flag", "font f \"body.font\"\ntree text t 0 0 1 1 font=f text=\"\" flags=centre|bold\n", nullptr, 2,
     "unknown flag `bold`"},
    {"tiling flag among image flags", "rect r 0 0 1 1\ntree tiled t 0 0 1 1 image=none rect=r flags=repeat|tile-x\n",
     nullptr, 2, "unknown flag `tile-x`"},
    {"tiling bit among image flags", "rect r 0 0 1 1\ntree tiled t 0 0 1 1 image=none rect=r flags=8\n", nullptr, 2,
     "set by `tile-x=` and `tile-y=`"},
    {"unknown shape", "tree shape s 0 0 1 1 shape=star colour=#FFFFFFFF\n", nullptr, 1, "unknown word `star`"},
    {"wobble without its period", "font f \"body.font\"\ntree text t 0 0 1 1 font=f text=\"\" wobble=3\n", nullptr, 2,
     "needs 2 values separated by commas"},
    {"button state with a rect", "tree button b 0 0 1 1 normal=none,none,none hover=none,none disabled=none,none\n",
     nullptr, 1, "needs 2 values"},
    {"point under another kind", "tree plain t 0 0 1 1\n  plain a 0 0 1 1\n  point a 0 0 0 0 0 0 0 0\n", nullptr, 3,
     "`point` lines belong under a point-list"},
    {"point on a stranger", "tree point-list p 0 0 1 1\n  plain a 0 0 1 1\n  point b 0 0 0 0 0 0 0 0\ntree plain b 0 0 1 1\n",
     nullptr, 3, "`b` is not a child of this point-list"},
    {"point short of corners", "tree point-list p 0 0 1 1\n  plain a 0 0 1 1\n  point a 0 0 0 0 0 0 0\n", nullptr, 3,
     "`point` needs CHILD X1 Y1"},
    {"detach with flags", "tree plain t 0 0 1 1\ntransition f\n  track t\n    key 0 0 0 detach flags=2\n", nullptr, 4,
     "`detach` and `flags=` together"},
    {"key flags out of range", "tree plain t 0 0 1 1\ntransition f\n  track t\n    key 0 0 0 flags=4\n", nullptr, 4,
     "`4` is out of range (0 to 3)"},
    {"unknown anchor", "tree plain t 0 0 1 1\ntransition f\n  track t anchor=middle\n", nullptr, 3,
     "unknown word `middle`"},
    {"unknown action", "actions a\n  jump 3\n", nullptr, 2, "unknown action `jump`"},
    {"click code naming no list", "tree plain t 0 0 1 1\nactions a\n  set-command t b\n", nullptr, 3,
     "unresolved action list `b`"},
    {"action short of operands", "actions a\n  set-image\n", nullptr, 2, "`set-image` needs ELEMENT IMAGE|none"},
    {"set-enabled neither on nor off", "tree plain t 0 0 1 1\nactions a\n  set-enabled t yes\n", nullptr, 3,
     "takes on or off, not `yes`"},
    {"start with a stray word", "transition f\nactions a\n  start f later\n", nullptr, 3, "unexpected word `later`"},
};

// Screens written in separate files pin the numbers the code uses wherever they stand; the
// numbers nobody writes become empty hidden trees, empty transitions and empty lists.
TEST_F(GuiSourceTextTest, PinsStandAnywhereAndGapsBecomeEmptyItems) {
    // hud@4 sets the tree count to 5, and loose takes the first free index, 0. Trees 2 and 3 are
    // never written. late@3 makes four transitions, and first takes list 0 because second pins 1.
    const GuiDocument doc = parseValid(
        "tree plain hud@4 0 0 10 10\n"
        "  plain clock 0 0 1 1\n"
        "tree plain loose 0 0 5 5\n"
        "tree plain menu@1 0 0 20 20\n"
        "transition late@3\n"
        "actions second@1\n"
        "actions first\n");
    ASSERT_EQ(doc.trees.size(), 5u);
    EXPECT_EQ(doc.trees[0].name, "loose");  // the first free index, in source order
    EXPECT_EQ(doc.trees[1].name, "menu");
    EXPECT_EQ(doc.trees[4].name, "hud");
    // The lookup ids of nested elements start at the tree count, 5, not at the number of trees
    // written.
    EXPECT_EQ(child(doc.trees[4], 0).id, 5);  // lookup ids start at the tree count
    for (const size_t gap : {size_t(2), size_t(3)}) {
        EXPECT_EQ(doc.trees[gap].name, "");
        EXPECT_EQ(doc.trees[gap].id, int(gap));
        EXPECT_TRUE(doc.trees[gap].hidden);
        EXPECT_TRUE(doc.trees[gap].children.empty());
    }
    ASSERT_EQ(doc.transitions.size(), 4u);
    EXPECT_EQ(doc.transitions[3].name, "late");
    EXPECT_TRUE(doc.transitions[0].tracks.empty());
    ASSERT_EQ(doc.actionLists.size(), 2u);
    EXPECT_EQ(doc.actionLists[0].name, "first");
    EXPECT_EQ(doc.actionLists[1].name, "second");

    const std::string printed = printGuiSource(doc);
    GuiDocument again = parseValid(printed);
    // The compiled bytes are compared, so the printed gap items must compile exactly as the ones
    // the parser made.
    EXPECT_EQ(writeGuiDocument(again), writeGuiDocument(doc));
}

TEST_F(GuiSourceTextTest, RefusesMalformedSourcesNamingTheFileAndLine) {
    for (const MalformedCase& c : kMalformedCases) {
        SCOPED_TRACE(c.what);
        GuiDocument doc;
        std::vector<std::string> errors;
        // Both the false result and the non-empty error list are required for each case.
        EXPECT_FALSE(parse(c.source, &doc, &errors));
        ASSERT_FALSE(errors.empty());
        const std::string file = c.file ? (dir / c.file).string() : mainFile();
        const std::string prefix = file + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(errors[0].substr(0, prefix.size()), prefix) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

TEST_F(GuiSourceTextTest, ReportsEveryFaultOfASourceWithItsLine) {
    GuiDocument doc;
    std::vector<std::string> errors;
    EXPECT_FALSE(parse("rect r 0 0 x 1\nwidget\ntree plain t 0 0 1 1\n  image i 0 0 1 1 image=ghost rect=r\n"
                       "actions a\n  run nowhere\n",
                       &doc, &errors));
    ASSERT_EQ(errors.size(), 4u);
    for (size_t k = 0; k < errors.size(); ++k)
        EXPECT_EQ(errors[k].rfind(mainFile() + ":" + std::to_string(std::vector<int>{1, 2, 4, 6}[k]) + ": ", 0), 0u)
            << errors[k];
    // Items with faults still take their places, so the items after them keep their numbers.
    EXPECT_EQ(doc.rects.size(), 1u);
    EXPECT_EQ(doc.trees.at(0).children.at(0).rect, 0);
}

TEST_F(GuiSourceTextTest, ReadsAFileWithItsIncludes) {
    // This time main.gui is written to disk, so parseGuiSourceFile reads it from the path instead
    // of from text.
    write("main.gui", std::string("include \"parts/menu.gui\"\nrect r 0 0 1 1\n"));
    GuiDocument doc;
    std::vector<std::string> errors;
    ASSERT_TRUE(parseGuiSourceFile(mainFile(), searchDirs(), &doc, &errors)) << errors.at(0);
    EXPECT_EQ(doc.images.at(0).data, kSide);
    EXPECT_EQ(doc.trees.at(0).name, "menu");
    EXPECT_EQ(doc.rects.at(0).place.line, 2);
    // doc and errors are reused. A missing main file appends an error prefixed with its own path,
    // so only the last message is checked.
    EXPECT_FALSE(parseGuiSourceFile((dir / "absent.gui").string(), {}, &doc, &errors));
    EXPECT_EQ(errors.back().rfind((dir / "absent.gui").string() + ":", 0), 0u);
}

// Cut anywhere, a valid source is read or refused, never more. The cuts are shared out
// among four cases, which run side by side.
class GuiSourcePrefixTest : public GuiSourceTextTest, public ::testing::WithParamInterface<int> {};
// Four parameter values share the cut lengths, one quarter each.
constexpr int kPrefixShares = 4;

TEST_P(GuiSourcePrefixTest, EveryPrefixOfASourceIsReadOrRefusedCleanly) {
    const std::string source = kFullSource;
    // Share k takes lengths k, k+4, k+8 and so on, so together the four cover every length from
    // the empty text to the whole source.
    for (size_t n = size_t(GetParam()); n <= source.size(); n += kPrefixShares) {
        GuiDocument doc;
        std::vector<std::string> errors;
        const bool ok = parse(source.substr(0, n), &doc, &errors);
        // For every cut, success must match an empty error list: a refusal with no message, or an
        // accepted source that carries errors, fails the case.
        EXPECT_EQ(ok, errors.empty()) << n;
    }
}
INSTANTIATE_TEST_SUITE_P(GuiSourceTextTest, GuiSourcePrefixTest, ::testing::Range(0, kPrefixShares));

}  // namespace
