// GuiResourceSet: the images, rects, fonts, element trees, transitions and action lists
// of the whole interface, read from the GUI resource data and looked up by number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_action_list.h"
#include "gui/gui_lookup.h"
#include "gui/transition.h"
#include "render/render_types.h"

class BitmapFont;
class ByteStream;
class GuiElement;
class Texture;

// Record type in bits 0-3 of an element record's flag byte.
namespace GuiRecordType {
inline constexpr int Plain = 0;
inline constexpr int Image = 1;
inline constexpr int ColourBox = 2;
inline constexpr int Text = 3;
inline constexpr int Button = 4;
inline constexpr int ScalingGroup = 5;
inline constexpr int Shape = 6;
inline constexpr int ButtonWithRects = 7;
inline constexpr int TiledImage = 8;
inline constexpr int ColouredText = 9;
inline constexpr int PointList = 10;
inline constexpr int Last = PointList;  // 11 to 15 are invalid
}  // namespace GuiRecordType

// The other bits of the flag byte.
namespace GuiRecordFlag {
inline constexpr uint8_t TypeMask = 0x0F;
inline constexpr uint8_t NoHitTest = 0x20;
inline constexpr uint8_t Enabled = 0x40;  // clear: not Enabled
inline constexpr uint8_t Visible = 0x80;  // clear: neither Visible nor Enabled
inline constexpr uint8_t Normal = Visible | Enabled;
}  // namespace GuiRecordFlag

// Deepest nesting of element records the reader accepts, so that data cannot exhaust the stack.
inline constexpr int kMaxElementDepth = 64;

// A list of items addressed by index; the set owns the items.
template <class T>
class GuiResourceList {
public:
    int count() const { return int(items.size()); }
    T* at(int index) const { return index >= 0 && index < count() ? items[size_t(index)] : nullptr; }

    std::vector<T*> items;
};

// The element trees: ids below the number of trees name trees, the others lookup ids.
class GuiElementTreeList : public GuiResourceList<GuiElement> {
public:
    GuiElement* findElement(int id) const;
};

// The set is what its actions and transitions look things up in.
class GuiResourceSet final : public GuiLookup {
public:
    GuiResourceSet() = default;
    ~GuiResourceSet() override;
    GuiResourceSet(const GuiResourceSet&) = delete;
    GuiResourceSet& operator=(const GuiResourceSet&) = delete;

    // Reads the seven sections; false at the first that fails, leaving what was read so far.
    bool load(ByteStream& s);

    GuiElement* findDescendant(int rootId, int id) const;

    GuiElement* findElement(int16_t id) override { return elementTrees.findElement(id); }
    Texture* image(int index) override { return images.at(index); }
    const Rect* rect(int index) override { return rects.at(index); }
    GuiActionList* actionList(int index) override { return actionLists.at(index); }
    Transition* transition(int index) override { return transitions.at(index); }

    GuiResourceList<std::string> strings;
    GuiResourceList<Texture> images;
    GuiResourceList<Rect> rects;
    GuiResourceList<BitmapFont> fonts;  // texture tables point into images
    GuiElementTreeList elementTrees;
    GuiResourceList<Transition> transitions;
    GuiResourceList<GuiActionList> actionLists;

private:
    bool readSections(ByteStream& s);
};

// Reads one element record and its subtree; null on a short or malformed record.
GuiElement* readGuiElement(ByteStream& s, GuiResourceSet& set);
