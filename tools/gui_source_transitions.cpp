// Builds the transition statements of GUI source: the tracks and their keys.
#include "tools/gui_source_build.h"

namespace {

constexpr long long kMaxKeyFlags = 3;  // the kept bits 0-1

}  // namespace

// A missing name is reported, but building continues, so the track lines are still checked.
void GuiSourceBuild::buildTransition(const SourceLine& line, GuiTransitionDef* t) {
    t->name = guiLabelName(line, 1);
    t->place = line.place;
    if (line.words.size() < 2) faults.add(line.place, "`transition` needs NAME");
    GuiAttributes(line, 2, faults).finish();
    for (const SourceLine& child : line.children) {
        // Broken child lines are skipped without a further message.
        if (child.broken) continue;
        if (guiStatement(child) != "track") {
            faults.add(child.place, "a transition holds `track` lines, not `" + guiStatement(child) + "`");
            continue;
        }
        // The track is added before it is built, so a track with faults still keeps its place in
        // order.
        t->tracks.emplace_back();
        buildTrack(child, &t->tracks.back());
    }
}

void GuiSourceBuild::buildTrack(const SourceLine& line, GuiTrackDef* track) {
    track->place = line.place;
    GuiValueReader reader(line.place, faults);
    // A quoted word cannot name an element. The keys below are still read when the element is
    // missing.
    if (line.words.size() < 2 || line.words[1].quoted) {
        reader.fault("`track` needs ELEMENT");
    } else {
        resolve(GuiNamespace::Element, line.words[1].raw, line.place, false, &track->elementId);
        GuiAttributes attrs(line, 2, faults);
        int anchor = 0;
        // The anchor is assigned only when the word reads correctly, so a bad value leaves the
        // default.
        if (const std::string* v = attrs.value("anchor"); v && reader.coded(*v, kGuiAnchors, UINT8_MAX, &anchor))
            track->anchor = uint8_t(anchor);
        attrs.finish();
    }
    for (const SourceLine& child : line.children) {
        if (child.broken) continue;
        if (guiStatement(child) != "key") {
            faults.add(child.place, "a track holds `key` lines, not `" + guiStatement(child) + "`");
            continue;
        }
        track->keys.emplace_back();
        buildKey(child, &track->keys.back());
    }
}

// key TIME X Y [easing=E] [opacity=N] [actions=LIST] [extra=S] [detach|flags=N]
void GuiSourceBuild::buildKey(const SourceLine& line, GuiKeyDef* key) {
    key->place = line.place;
    refuseChildren(line);
    GuiValueReader reader(line.place, faults);
    // Returning early leaves the key at its defaults apart from its place.
    if (line.words.size() < 4) {
        reader.fault("`key` needs TIME X Y");
        return;
    }
    readInt16Words(reader, line, 1, {&key->time, &key->x, &key->y});
    GuiAttributes attrs(line, 4, faults);
    int easing = 0;
    if (const std::string* v = attrs.value("easing"); v && reader.coded(*v, kGuiEasings, UINT8_MAX, &easing))
        key->easing = uint8_t(easing);
    // hasOpacity takes the reader's result, so a malformed value leaves it false and the key is
    // printed without opacity.
    if (const std::string* v = attrs.value("opacity")) key->hasOpacity = reader.uint8(*v, &key->opacity);
    if (const std::string* v = attrs.value("actions")) resolve(GuiNamespace::ActionList, *v, line.place, true, &key->action);
    if (const std::string* v = attrs.value("extra")) key->hasExtra = reader.real(*v, &key->extra);
    const bool detach = attrs.bare("detach");
    const std::string* flags = attrs.value("flags");
    long long value = 0;
    // detach stands for flags equal to kKeyDetaches, matching the printer, so giving both forms is
    // refused rather than choosing one of them.
    if (detach && flags) {
        reader.fault("`detach` and `flags=` together");
    } else if (detach) {
        key->flags = kKeyDetaches;
    } else if (flags && reader.integer(*flags, 0, kMaxKeyFlags, &value)) {
        key->flags = uint8_t(value);
    }
    attrs.finish();
}
