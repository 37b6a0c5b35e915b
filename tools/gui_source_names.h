// The words of the GUI source format for stored codes: element kinds, flags, shapes,
// anchors, easings and action statements, shared by the parser and the printer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/shape_element.h"
#include "gui/text_element.h"
#include "gui/transition.h"

// Pairs a source word with the stored code it stands for; both lookups below scan a table
// linearly, word to code for the parser and code to word for the printer.
struct GuiSourceName {
    const char* word;
    // The code is kept as an int, so codes of the different kinds below can share this one entry
    // type.
    int value;
};

// The word need not echo the code's name: "state-button" stores ButtonWithRects and "tiled" stores
// TiledImage.
inline constexpr GuiSourceName kGuiElementKinds[] = {
    {"plain", GuiRecordType::Plain},
    {"image", GuiRecordType::Image},
    {"colour-box", GuiRecordType::ColourBox},
    {"text", GuiRecordType::Text},
    {"button", GuiRecordType::Button},
    {"scaling-group", GuiRecordType::ScalingGroup},
    {"shape", GuiRecordType::Shape},
    {"state-button", GuiRecordType::ButtonWithRects},
    {"tiled", GuiRecordType::TiledImage},
    {"coloured-text", GuiRecordType::ColouredText},
    {"point-list", GuiRecordType::PointList},
};

inline constexpr GuiSourceName kGuiTextFlags[] = {
    {"centre", TextFlag::AlignCentre}, {"right", TextFlag::AlignRight}, {"middle", TextFlag::AlignMiddle},
    {"bottom", TextFlag::AlignBottom}, {"fit-scale", TextFlag::FitScale}, {"styled", TextFlag::Styled},
    {"wrap", TextFlag::Wrap},          {"wobble", TextFlag::Wobble},
};

// TileX and TileY are not among them: tile-x= and tile-y= set them with their scales.
inline constexpr GuiSourceName kGuiImageFlags[] = {
    {"repeat", ImageFlag::Repeat},
    {"flip-x", ImageFlag::FlipX},
    {"flip-y", ImageFlag::FlipY},
};

inline constexpr GuiSourceName kGuiShapes[] = {
    {"line", ShapeKind::Line},
    {"ellipse", ShapeKind::Ellipse},
    {"outline", ShapeKind::RectangleOutline},
};

// A single entry: the word "falling" stands for kShapeLineFromTopLeft.
inline constexpr GuiSourceName kGuiShapeFlags[] = {{"falling", kShapeLineFromTopLeft}};

// "centre", "right" and "bottom" are also text flag words; each lookup searches only the table it
// is given, so one word can carry different codes in different places.
inline constexpr GuiSourceName kGuiAnchors[] = {
    {"top-left", TransitionAnchor::TopLeft},       {"top", TransitionAnchor::TopCentre},
    {"top-right", TransitionAnchor::TopRight},     {"left", TransitionAnchor::LeftMiddle},
    {"centre", TransitionAnchor::Centre},          {"right", TransitionAnchor::RightMiddle},
    {"bottom-left", TransitionAnchor::BottomLeft}, {"bottom", TransitionAnchor::BottomCentre},
    {"bottom-right", TransitionAnchor::BottomRight},
};

inline constexpr GuiSourceName kGuiEasings[] = {
    {"step", TransitionEasing::Step},       {"linear", TransitionEasing::Linear},
    {"ease-in", TransitionEasing::EaseIn},  {"ease-out", TransitionEasing::EaseOut},
    {"out-in", TransitionEasing::OutIn},    {"in-out", TransitionEasing::InOut},
};

// "run" and "start" stand for RunActionList and StartTransition; the other words follow their
// codes' names.
inline constexpr GuiSourceName kGuiActionStatements[] = {
    {"set-image", GuiActionKind::SetImage},
    {"set-rect", GuiActionKind::SetImageRect},
    {"set-colour", GuiActionKind::SetColour},
    {"set-text", GuiActionKind::SetText},
    {"set-command", GuiActionKind::SetCommand},
    {"set-command-once", GuiActionKind::SetCommandOnce},
    {"set-enabled", GuiActionKind::SetEnabled},
    {"clear-commands", GuiActionKind::ClearCommands},
    {"send-command", GuiActionKind::SendCommand},
    {"run", GuiActionKind::RunActionList},
    {"start", GuiActionKind::StartTransition},
};

// The entry for a word, or null.
inline const GuiSourceName* findGuiSourceWord(std::span<const GuiSourceName> names, std::string_view word) {
    // Matching is exact and case-sensitive, and if a word appeared twice the first entry would
    // win.
    for (const GuiSourceName& n : names)
        if (word == n.word) return &n;
    return nullptr;
}

// The word for a value, or null.
inline const char* guiSourceWordFor(std::span<const GuiSourceName> names, int value) {
    // A value with no entry gives null, so a printer must handle a code that has no word.
    for (const GuiSourceName& n : names)
        if (n.value == value) return n.word;
    return nullptr;
}
