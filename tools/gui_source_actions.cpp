// Builds the action-list statements of GUI source, one action per line.
#include "tools/gui_source_build.h"

namespace {

// The words after the statement word, for the usage message.
const char* operandsOf(int16_t kind) {
    // Any kind not listed falls to the default, StartTransition among them.
    switch (kind) {
        case GuiActionKind::SetImage: return "ELEMENT IMAGE|none";
        case GuiActionKind::SetImageRect: return "ELEMENT RECT";
        case GuiActionKind::SetColour: return "ELEMENT #RRGGBB";
        case GuiActionKind::SetText: return "ELEMENT \"text\"";
        case GuiActionKind::SetCommand:
        case GuiActionKind::SetCommandOnce: return "ELEMENT CODE|LIST";
        case GuiActionKind::SetEnabled: return "ELEMENT on|off";
        case GuiActionKind::ClearCommands: return "ELEMENT";
        case GuiActionKind::SendCommand: return "CODE";
        case GuiActionKind::RunActionList: return "LIST";
        default: return "TRANSITION [now]";
    }
}

// Relies on the kind numbering: every kind that changes an element is numbered below SendCommand.
bool actsOnElement(int16_t kind) { return kind < GuiActionKind::SendCommand; }

// Gives the number of fixed words, counting the statement word. ClearCommands takes the word and
// ELEMENT, which is 2. SendCommand, RunActionList and StartTransition take the word and one
// operand, also 2. The rest take the word, ELEMENT and an operand, which is 3.
size_t wordsOf(int16_t kind) { return kind == GuiActionKind::ClearCommands || !actsOnElement(kind) ? 2 : 3; }

}  // namespace

void GuiSourceBuild::buildActionList(const SourceLine& line, GuiActionListDef* list) {
    // The list name comes from word 1. A missing name still builds the list, with the fault
    // recorded.
    list->name = guiLabelName(line, 1);
    list->place = line.place;
    if (line.words.size() < 2) faults.add(line.place, "`actions` needs NAME");
    // An `actions` line takes no attributes, so finish reports every word after the name.
    GuiAttributes(line, 2, faults).finish();
    for (const SourceLine& child : line.children) {
        // Broken lines get no slot, so action indexes follow only the lines that read.
        if (child.broken) continue;
        list->actions.emplace_back();
        buildAction(child, &list->actions.back());
    }
}

void GuiSourceBuild::buildAction(const SourceLine& line, GuiActionDef* a) {
    a->place = line.place;
    refuseChildren(line);
    GuiValueReader reader(line.place, faults);
    const GuiSourceName* statement = findGuiSourceWord(kGuiActionStatements, guiStatement(line));
    if (!statement) {
        reader.fault("unknown action `" + guiStatement(line) + "`");
        return;
    }
    a->kind = int16_t(statement->value);
    const size_t count = wordsOf(a->kind);
    bool quotedOperand = false;
    // No fixed operand may be quoted. The one exception is SetText's word 2, which must be a text
    // standing alone.
    for (size_t k = 1; k < count && k < line.words.size(); ++k)
        quotedOperand |= line.words[k].quoted && !(a->kind == GuiActionKind::SetText && k == 2 && isBareText(line, 2));
    // SetText also fails when word 2 is missing or not a bare text, even when the word count is
    // met.
    if (line.words.size() < count || quotedOperand || (a->kind == GuiActionKind::SetText && !isBareText(line, 2))) {
        reader.fault("`" + guiStatement(line) + "` needs " + operandsOf(a->kind));
        return;
    }
    GuiAttributes attrs(line, count, faults);
    // The operand is the last fixed word. For ClearCommands that is the element word itself, which
    // no case reads again.
    const std::string& operand = line.words[count - 1].raw;
    if (actsOnElement(a->kind)) resolve(GuiNamespace::Element, line.words[1].raw, line.place, false, &a->elementId);
    switch (a->kind) {
        case GuiActionKind::SetImage: resolve(GuiNamespace::Image, operand, line.place, true, &a->value); break;
        case GuiActionKind::SetImageRect: resolve(GuiNamespace::Rect, operand, line.place, false, &a->value); break;
        case GuiActionKind::SetColour: {
            uint32_t rgb = 0;
            if (reader.colour(operand, 6, &rgb)) {
                // Splits the 6-digit colour into channels. For example, #3366CC gives red 0x33,
                // green 0x66 and blue 0xCC. On a parse failure the channels are left as they were.
                a->red = uint8_t(rgb >> 16);
                a->green = uint8_t(rgb >> 8);
                a->blue = uint8_t(rgb);
            }
            break;
        }
        case GuiActionKind::SetText: a->text = line.words[2].text; break;
        case GuiActionKind::SetEnabled:
            if (operand == "on" || operand == "off") a->flag = operand == "on";
            else reader.fault("`set-enabled` takes on or off, not `" + operand + "`");
            break;
        case GuiActionKind::ClearCommands: break;
        case GuiActionKind::RunActionList:
            resolve(GuiNamespace::ActionList, operand, line.place, false, &a->value);
            break;
        case GuiActionKind::StartTransition:
            resolve(GuiNamespace::Transition, operand, line.place, false, &a->value);
            // The flag is true unless the bare word `now` follows. Taking `now` here keeps finish
            // from reporting it.
            a->flag = !attrs.bare("now");
            break;
        case GuiActionKind::SetCommand:
        case GuiActionKind::SetCommandOnce:
            // A click's code below the application's commands runs the action list it numbers.
            if (isGuiSourceIdentifier(operand)) resolve(GuiNamespace::ActionList, operand, line.place, false, &a->value);
            else reader.int16(operand, &a->value);
            break;
        default: reader.int16(operand, &a->value); break;  // SendCommand
    }
    // Runs last, so the words taken above are not reported and any other attribute word faults.
    attrs.finish();
}
