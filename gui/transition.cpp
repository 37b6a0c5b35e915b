// Transitions: easing, reading the record, evaluating a time, and deep copies.
//
// Contents: easing; tracks; reading; evaluation; motion; copies.
#include "gui/transition.h"

#include "core/exception.h"
#include "gui/action_runner.h"
#include "gui/gui_data_reading.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/gui_lookup.h"

// ---- easing

float applyTransitionEasing(uint8_t easing, float u) {
    // The result is the share of the span applied. Step returns 0, so the earlier key holds
    // through the span, and codes without a name act as Linear.
    switch (easing) {
    case TransitionEasing::Step: return 0.0f;
    case TransitionEasing::EaseIn: return u * u;
    case TransitionEasing::EaseOut: return 1.0f - (1.0f - u) * (1.0f - u);
    case TransitionEasing::OutIn: {
        // OutIn is quick, then slow near the middle, then quick again: u 0.25 gives 0.375, u 0.5
        // gives 0.5 and u 0.75 gives 0.625.
        if (u < 0.5f) {
            const float v = 1.0f - 2.0f * u;
            return (1.0f - v * v) / 2.0f;
        }
        const float v = 2.0f * u - 1.0f;
        return v * v / 2.0f + 0.5f;
    }
    case TransitionEasing::InOut: {
        // InOut is slow, then quick near the middle, then slow again: u 0.25 gives 0.125 and u
        // 0.75 gives 0.875, and both halves meet at 0.5.
        if (u < 0.5f) return (2.0f * u) * (2.0f * u) / 2.0f;
        const float v = 1.0f - (2.0f * u - 1.0f);
        return (1.0f - v * v + 1.0f) / 2.0f;
    }
    default: return u;
    }
}

// ---- tracks

TransitionTrack::~TransitionTrack() {
    while (keys) {
        TransitionKey* next = keys->next;
        delete keys;
        keys = next;
    }
}

void TransitionTrack::appendKey(TransitionKey* key) {
    key->next = nullptr;
    // The walk to the last link keeps the keys in the order they were appended.
    TransitionKey** link = &keys;
    while (*link) link = &(*link)->next;
    *link = key;
    ++keyCount;
}

TransitionTrack* TransitionTrack::clone() const {
    auto* copy = new TransitionTrack();
    copy->element = element;
    copy->lastFired = lastFired;
    copy->anchor = anchor;
    // Keys are copied member by member and relinked by appendKey. The element pointer is shared,
    // not cloned.
    for (const TransitionKey* k = keys; k; k = k->next) copy->appendKey(new TransitionKey(*k));
    return copy;
}

// ---- reading

namespace {
constexpr uint8_t kKeyHasOpacity = 0x80;
constexpr uint8_t kKeyHasExtra = 0x40;
constexpr uint8_t kKeyKeptFlags = 0x03;

// A key record holds four 16-bit values (time, action, x, y), an easing byte and a flags byte. An
// opacity byte follows when flag 0x80 is set and a float when 0x40 is set. Absent fields keep
// their defaults, and only the low two flag bits are kept.
TransitionKey* readKey(ByteStream& s) {
    auto key = std::make_unique<TransitionKey>();
    key->time = readGuiInt16(s);
    key->action = readGuiInt16(s);
    key->x = readGuiInt16(s);
    key->y = readGuiInt16(s);
    key->easing = static_cast<uint8_t>(s.readU8());
    const auto flags = static_cast<uint8_t>(s.readU8());
    if (flags & kKeyHasOpacity) key->opacity = static_cast<int>(s.readU8());
    if (flags & kKeyHasExtra) key->extra = s.readFloat();
    key->flags = flags & kKeyKeptFlags;
    // The unique_ptr frees the key if a read throws partway.
    return key.release();
}
}  // namespace

bool Transition::load(ByteStream& s, GuiLookup& set) {
    try {
        // A zero or negative count reads no tracks.
        const int16_t trackCount = readGuiInt16(s);
        for (int i = 0; i < trackCount; ++i) {
            auto track = std::make_unique<TransitionTrack>();
            // An id that names nothing leaves element null. The track is still kept, so the stream
            // stays in step, and evaluation skips it.
            track->element = set.findElement(readGuiInt16(s));
            track->anchor = static_cast<int>(s.readU8());
            const int16_t keyCount = readGuiInt16(s);
            for (int k = 0; k < keyCount; ++k) {
                TransitionKey* key = readKey(s);
                track->appendKey(key);
                // length ends one past the latest key time: keys at 0 and 9 give 10. Tracks read
                // before a failure stay in tracks.
                if (key->time + 1 > length) length = key->time + 1;
            }
            tracks.push_back(std::move(track));
        }
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}

// ---- evaluation

namespace {
void detach(GuiElement* e) {
    if (e->parent) e->parent->removeChild(e);
}

// Moves the element so that its anchor point lies at (x, y).
void placeAt(GuiElement* e, int anchor, float x, float y) {
    // The horizontal and vertical offsets are applied separately, and unnamed codes leave the
    // point as the top-left. For example, Centre at (100, 50) on a 40 by 20 element gives a rect
    // at (80, 40).
    switch (anchor) {
    case TransitionAnchor::TopCentre:
    case TransitionAnchor::Centre:
    case TransitionAnchor::BottomCentre: x -= e->rect.w / 2.0f; break;
    case TransitionAnchor::TopRight:
    case TransitionAnchor::RightMiddle:
    case TransitionAnchor::BottomRight: x -= e->rect.w; break;
    default: break;
    }
    switch (anchor) {
    case TransitionAnchor::LeftMiddle:
    case TransitionAnchor::Centre:
    case TransitionAnchor::RightMiddle: y -= e->rect.h / 2.0f; break;
    case TransitionAnchor::BottomLeft:
    case TransitionAnchor::BottomCentre:
    case TransitionAnchor::BottomRight: y -= e->rect.h; break;
    default: break;
    }
    e->rect.x = x;
    e->rect.y = y;
}

// Equal ends return the end value exactly, so a still coordinate picks up no rounding from the
// blend.
float blend(float from, float to, float e) { return from == to ? to : (1.0f - e) * from + e * to; }
}  // namespace

bool Transition::evaluate(int frame, float fraction, ActionRunner& runner) {
    // A time at or past the end is clamped to the last frame at fraction 1, so the last keys are
    // reached. For example, length 10 and frame 12 become frame 9 with fraction 1, which gives t
    // 10.
    if (static_cast<float>(frame) + fraction >= static_cast<float>(length)) {
        frame = length - 1;
        fraction = 1.0f;
    }
    const float t = static_cast<float>(frame) + fraction;
    for (const auto& track : tracks)
        if (!evaluateTrack(*track, frame, fraction, runner)) return false;
    // After the clamp t equals length, so the call that reaches the end returns false.
    return static_cast<float>(length) > t;
}

// False when a key action ended or restarted the play.
bool Transition::evaluateTrack(TransitionTrack& track, int frame, float fraction, ActionRunner& runner) {
    GuiElement* e = track.element;
    const TransitionKey* first = track.keys;
    if (!first || !e) return true;
    // Before the first key the element is taken off the live root when it is a direct child of it;
    // otherwise it is only hidden.
    if (frame < first->time) {  // not begun
        if (gGuiRoot && e->parent == gGuiRoot) gGuiRoot->removeChild(e);
        else e->flags &= ~ElementFlag::Visible;
        return true;
    }

    const float t = static_cast<float>(frame) + fraction;
    const TransitionKey* prev = nullptr;
    const TransitionKey* next = nullptr;
    // next becomes the first key at or after t, and prev the last key before it, so a key standing
    // exactly at t is next.
    for (const TransitionKey* k = first; k; k = k->next) {
        if (static_cast<float>(k->time) >= t) {
            next = k;
            break;
        }
        prev = k;
    }

    // Keys passed, and the next one when the time stands on it, fire once per play. The
    // memory moves before the action runs, so a play the action begins starts clean.
    const unsigned serial = playSerial;
    for (const TransitionKey* k = first; k; k = k->next) {
        // Keys are in increasing time, so the first unreached key ends the loop. A key other than
        // next counts once its time is before t; next counts only when t sits exactly on its
        // frame. lastFired stops a key from firing twice.
        const bool reached = k != next ? k->time < t : fraction == 0.0f && k->time == frame;
        if (!reached) break;
        if (k->time <= track.lastFired) continue;
        track.lastFired = k->time;
        // A key with no action still counts as fired.
        if (k->action < 0) continue;
        runner.runAction(k->action);
        if (playSerial != serial) return false;
    }

    if (next) {
        // Within the keys the element is attached to the live root when it has no parent, and is
        // shown.
        if (!e->parent && gGuiRoot) gGuiRoot->appendChild(e);
        e->flags |= ElementFlag::Visible;
        if (!prev) {  // standing on the first key
            // Standing on the first key, a detaching key takes the element off its parent, but its
            // opacity and position are still set.
            if (next->flags == kKeyDetaches) detach(e);
            e->opacity = next->opacity;
            placeAt(e, track.anchor, next->x, next->y);
            return true;
        }
        // For example, keys at 2 and 6 with t 3 give u 0.25. The easing comes from the later key.
        const float u = (t - prev->time) / static_cast<float>(next->time - prev->time);
        const float eased = applyTransitionEasing(next->easing, u);
        // A changing opacity is truncated to an integer.
        e->opacity = prev->opacity == next->opacity
                         ? next->opacity
                         : static_cast<int>((1.0f - eased) * prev->opacity + eased * next->opacity);
        placeAt(e, track.anchor, blend(prev->x, next->x, eased), blend(prev->y, next->y, eased));
        return true;
    }

    // Past the last key: it holds, without attaching or showing the element.
    if (prev->flags == kKeyDetaches) {
        detach(e);
        return true;
    }
    e->opacity = prev->opacity;
    placeAt(e, track.anchor, prev->x, prev->y);
    return true;
}

// Resetting lastFired to -1 lets a key at time 0 fire again in the new play.
void Transition::beginPlay() {
    for (const auto& track : tracks) track->lastFired = -1;
    ++playSerial;
}

// ---- motion

bool Transition::movesWithin(const GuiElement* element, int elapsedMs) const {
    for (const auto& track : tracks) {
        if (!track->element || !track->keys || !track->element->isWithin(element)) continue;
        const TransitionKey* last = track->keys;
        while (last->next) last = last->next;
        // A last key that detaches goes on detaching the element until the play ends: an
        // element brought in meanwhile by another transition would be taken away again.
        const int until = last->flags == kKeyDetaches ? length : last->time;
        // Key times are frames and elapsedMs is milliseconds: a last key at frame 5 keeps the
        // element moving while elapsedMs is below 500.
        if (elapsedMs < until * kTransitionFrameMs) return true;
    }
    return false;
}

// ---- copies

Transition* Transition::clone() const {
    auto* copy = new Transition();
    copy->length = length;
    // Tracks are deep-copied; paused and playSerial keep their defaults.
    for (const auto& track : tracks) copy->tracks.emplace_back(track->clone());
    return copy;
}
