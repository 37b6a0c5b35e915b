// The context GUI actions run in: command codes go to the application state, action-list
// indexes to the resource set's lists, transitions to the transition player.
#pragma once

class CommandSink;
class GuiLookup;
class Transition;
class TransitionPlayer;

// How deep lists may run one another; a list that runs itself stops here instead of
// exhausting the stack.
inline constexpr int kMaxActionListNesting = 32;
// The delay of a delayed transition start.
inline constexpr int kDelayedTransitionMs = 100;

class ActionRunner {
public:
    explicit ActionRunner(GuiLookup* resources = nullptr) : resources(resources) {}

    void sendCommand(int code);  // the sink's handleCommand; nothing without one
    // Runs action list index; the number of actions run (0 without such a list, or when
    // lists are already nested kMaxActionListNesting deep).
    int runAction(int index);
    // Starts t on the player, kDelayedTransitionMs later when delayed; nothing without a
    // player or a transition.
    void startTransition(Transition* t, bool delayed);

    CommandSink* state = nullptr;       // receives command codes; set by the game
    TransitionPlayer* player = nullptr; // set by the game
    GuiLookup* resources = nullptr;     // the action lists and transitions

private:
    int nesting_ = 0;  // lists running at the moment
};
