// A key-framed animation of GUI elements: each track moves one element through
// positions and opacities, attaches it to the live root while it plays, detaches or
// hides it before and after, and runs action lists as its keys are reached.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ActionRunner;
class ByteStream;
class GuiElement;
class GuiLookup;

inline constexpr int kTransitionFrameMs = 100;  // transition time counts in frames of this length

// Which point of the element the key positions name.
namespace TransitionAnchor {
inline constexpr int TopLeft = 0;  // also every code without a name
inline constexpr int TopCentre = 1;
inline constexpr int TopRight = 2;
inline constexpr int LeftMiddle = 3;
inline constexpr int Centre = 4;
inline constexpr int RightMiddle = 5;
inline constexpr int BottomLeft = 6;
inline constexpr int BottomCentre = 7;
inline constexpr int BottomRight = 8;
}  // namespace TransitionAnchor

// How a span moves from its earlier key to its later one.
namespace TransitionEasing {
inline constexpr uint8_t Step = 0;  // the earlier key holds until the later one is reached
inline constexpr uint8_t Linear = 1;  // also every code without a name
inline constexpr uint8_t EaseIn = 2;
inline constexpr uint8_t EaseOut = 3;
inline constexpr uint8_t OutIn = 4;
inline constexpr uint8_t InOut = 5;
}  // namespace TransitionEasing

// The eased share e of a span for the share u (0 to 1) of its time that has passed.
float applyTransitionEasing(uint8_t easing, float u);

inline constexpr uint8_t kKeyDetaches = 0;  // key flags: the element is detached when this key is held

struct TransitionKey {
    int action = -1;                  // action list run when the key is reached; -1 none
    int opacity = 255;                // 0..255
    int16_t time = 0;                 // frame; keys of a track are in increasing time
    int16_t x = 0;                    // the anchor point, in the parent's coordinates
    int16_t y = 0;
    uint8_t easing = TransitionEasing::Step;  // of the span that ends at this key
    uint8_t flags = 1;                // bits 0-1; kKeyDetaches detaches
    float extra = 1.0f;               // carried by the data, used by nothing
    TransitionKey* next = nullptr;    // owned
};

class TransitionTrack {
public:
    TransitionTrack() = default;
    TransitionTrack(const TransitionTrack&) = delete;
    TransitionTrack& operator=(const TransitionTrack&) = delete;
    ~TransitionTrack();  // frees the keys

    TransitionTrack* clone() const;
    void appendKey(TransitionKey* key);

    GuiElement* element = nullptr;  // not owned; null when the id named nothing
    int16_t lastFired = -1;         // time of the last key whose action fired in this play
    int anchor = TransitionAnchor::TopLeft;
    int keyCount = 0;
    TransitionKey* keys = nullptr;  // owned list
};

class Transition {
public:
    // Reads a transition record, resolving element ids in set; false when it is cut short.
    bool load(ByteStream& s, GuiLookup& set);
    // Applies the transition at frame + fraction; true while that time is before the end.
    // Returns false at once when a key's action ends or restarts this play (see playSerial).
    bool evaluate(int frame, float fraction, ActionRunner& runner);
    Transition* clone() const;  // deep copy, not paused
    // True when a track on element, or on an element inside it, has a key after elapsedMs
    // into the play, or ends on a detaching key and the play has not ended (a play not yet
    // begun has a negative elapsed time).
    bool movesWithin(const GuiElement* element, int elapsedMs) const;

    // Called by the player when it starts a play: every track's last fired goes back.
    void beginPlay();
    // Called by the player when a play ends early (stopped or cleared).
    void endPlay() { ++playSerial; }

    bool paused = false;  // the player holds the transition while set
    int length = 0;       // frames: the largest key time + 1; 0 without keys
    std::vector<std::unique_ptr<TransitionTrack>> tracks;
    // Counts begun and ended plays; an evaluation that sees it change under a key action
    // stops, so the rest of a play that no longer exists neither moves elements nor fires
    // keys into the memory of the new play.
    unsigned playSerial = 0;

private:
    bool evaluateTrack(TransitionTrack& track, int frame, float fraction, ActionRunner& runner);
};
