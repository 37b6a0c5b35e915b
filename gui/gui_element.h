// The node of the GUI tree: its child list, update, drawing, hit tests, click dispatch
// and mouse capture. Every widget class derives from it.
#pragma once

#include <cstdint>

#include "render/render_types.h"

class ActionRunner;
class Renderer;

namespace ElementFlag {
inline constexpr uint32_t Visible = 1;
inline constexpr uint32_t Enabled = 2;
inline constexpr uint32_t NotifyOnDetach = 4;  // removeChild calls onDetached
inline constexpr uint32_t NoHitTest = 8;
}  // namespace ElementFlag

// What typeCode returns; GUI actions test it before they touch an element.
namespace GuiElementType {
inline constexpr int Plain = 0;  // also buttons and counters
inline constexpr int ColourBox = 1;
inline constexpr int Text = 3;
inline constexpr int WobbleText = 5;
inline constexpr int ScalingGroup = 6;
inline constexpr int Shape = 7;
inline constexpr int Image = 10;
inline constexpr int PointList = 11;
inline constexpr int FirstGameElement = 4096;  // the game's own classes: 4096 to 4113
inline constexpr int LastGameElement = 4113;
inline constexpr int Animator = -1;
}  // namespace GuiElementType

// Command ids below this name an action list; this and above are command codes for the state.
inline constexpr int16_t kFirstStateCommand = 0x7000;
inline constexpr int16_t kNoCommand = -1;
inline constexpr int16_t kPressTimerMs = 250;  // how long an element shows its press after firing

class alignas(64) GuiElement {
public:
    explicit GuiElement(const Rect& r);

    virtual int typeCode() const;
    virtual ~GuiElement();                      // deletes the clip rectangle and every child
    virtual GuiElement* clone() const;          // deep copy
    virtual void onDetached();                  // forwards to every child
    virtual void update(int ms);
    virtual void drawSelf(Renderer& r);         // draws nothing
    virtual void draw(Renderer& r);             // opacity, clip, self, children
    virtual bool acceptsClick();

    bool prependChild(GuiElement* child);
    bool appendChild(GuiElement* child);
    bool removeChild(GuiElement* child);

    // Hit tests; the point is in the coordinates of this element's parent.
    GuiElement* commandElementAt(const int point[2]);
    GuiElement* elementAt(const int point[2]);
    GuiElement* elementAtF(const float point[2]);

    GuiElement* findById(int16_t id);
    void setEnabledRecursive(bool enabled);
    int countDescendants() const;
    bool isWithin(const GuiElement* other) const;  // other is this element or an ancestor

    GuiElement* captureMouse();  // returns the previous capture element
    void releaseMouse();

    // Fires the command of the deepest commanded element under the point; returns it, or -1.
    int16_t dispatchClick(const int point[2], ActionRunner* runner);

    bool hasFlags(uint32_t f) const { return (flags & f) == f; }

    // What every update pass reads and writes comes first, so that with the element's alignment
    // it shares one cache line (the pass visits every element of the tree).
    GuiElement* parent = nullptr;
    GuiElement* firstChild = nullptr;  // drawn first, hit-tested last
    GuiElement* nextSibling = nullptr;
    Rect rect;                         // relative to the parent's top-left corner
    float absoluteX = 0.0f;            // screen position, recomputed by every update
    float absoluteY = 0.0f;
    int16_t pressTimer = 0;            // ms; positive while the element shows its press

private:
    // Whether the element's class keeps GuiElement's update, found at its first update.
    enum class UpdateKind : uint8_t { Unknown, Base, Own };
    UpdateKind updateKind_ = UpdateKind::Unknown;

public:
    uint32_t flags = ElementFlag::Visible | ElementFlag::Enabled;
    Rect* clipRect = nullptr;          // owned; relative to the absolute position
    int16_t commandId = kNoCommand;
    int16_t keepCommand = 0;           // 0: the command is cleared once it fires
    int16_t lookupId = 0;
    int opacity = 256;                 // 256 = opaque

protected:
    // What every clone carries over from the original: the clip rectangle, the command,
    // the flags and copies of the children.
    void copyElementInto(GuiElement* copy) const;
    // Sets the clip rectangle on the renderer; returns false when there is none.
    bool applyClip(Renderer& r, IntRect* saved, bool keepInsideTarget) const;
    void drawChildren(Renderer& r);

private:
    bool hitTestable() const;
    bool contains(float px, float py) const;
    // GuiElement's own update of an element with a parent, and the pass over its children
    // (when it has any).
    void updateAsChild(int ms);
    void updateChildren(int ms);
    // A child whose class is not yet known or has its own update, or any child while an
    // element holds the mouse.
    [[gnu::noinline]] void updateUnusualChild(int ms);
};
