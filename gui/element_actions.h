// The actions that change one element: its image, source rectangle, colour, text,
// command and enabled state. The element is resolved once, when the action is read; an
// action whose element is missing or of another type does nothing.
#pragma once

#include <string>

#include "gui/gui_action.h"
#include "render/render_types.h"

class GuiElement;
class Texture;

class ElementAction : public GuiAction {
public:
    GuiElement* element = nullptr;  // not owned; null when the id names nothing

protected:
    void readElement(ByteStream& s, GuiLookup& set);
};

class SetImageAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetImage; }
    void execute(ActionRunner& runner) override;
    Texture* image = nullptr;  // null when the index names no image
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

class SetImageRectAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetImageRect; }
    void execute(ActionRunner& runner) override;
    Rect sourceRect{};  // a copy of the set's rectangle
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;  // an index outside the rects fails
};

class SetColourAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetColour; }
    void execute(ActionRunner& runner) override;
    ArgbColour colour = 0xFF000000;  // always opaque
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

class SetTextAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetText; }
    void execute(ActionRunner& runner) override;  // the element borrows the action's text
    std::string text;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

// Sets the element's command; kept (fires on every click) or once.
class SetCommandAction : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetCommand; }
    void execute(ActionRunner& runner) override;
    int16_t command = 0;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
    virtual int16_t keep() const { return 1; }
};

class SetCommandOnceAction final : public SetCommandAction {
public:
    int kind() const override { return GuiActionKind::SetCommandOnce; }
protected:
    int16_t keep() const override { return 0; }
};

class SetEnabledAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::SetEnabled; }
    void execute(ActionRunner& runner) override;  // the element and all its descendants
    bool enabled = false;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

// Takes every command out of the element's subtree, the children before the element.
class ClearCommandsAction final : public ElementAction {
public:
    int kind() const override { return GuiActionKind::ClearCommands; }
    void execute(ActionRunner& runner) override;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};
