// Plays transitions on the game's update clock: running, pending (delayed) and spare
// nodes, advanced by one step per update.
//
// Key actions run inside advance and may start, stop or clear transitions on this same
// player. That is defined as follows, and no node is freed or unlinked while the walk
// may still reach it:
// - a transition started during the walk joins the running list but is first evaluated
//   by the next advance, exactly as if it had been started just after this one;
// - a node stopped or cleared during the walk is evaluated no further; it goes to the
//   spare nodes (stop) or is deleted (clear) once the walk is over;
// - when the key action ends or restarts the play of the transition being evaluated,
//   that evaluation stops at once (Transition::playSerial).
// Starting a transition that is playing or pending restarts it: its earlier node is
// stopped first, so one transition is never played twice at a time, which would fire
// its keys twice and let the older play detach elements the newer one is showing.
#pragma once

class ActionRunner;
class GuiElement;
class Transition;

class TransitionPlayer {
public:
    explicit TransitionPlayer(ActionRunner* runner) : runner(runner) {}
    TransitionPlayer(const TransitionPlayer&) = delete;
    TransitionPlayer& operator=(const TransitionPlayer&) = delete;
    ~TransitionPlayer() { clear(); }

    // Begins a play of t delayMs from now; a play of t already under way is stopped.
    void start(Transition* t, int delayMs);
    void startNow(Transition* t) { start(t, 0); }
    // Ends the first play of t, running before pending; its elements stay as they are.
    void stop(Transition* t);
    // Moves the clock on by ms and evaluates every running transition. Called from
    // inside a key action it does nothing.
    void advance(int ms);
    // Ends every play and deletes every node.
    void clear();

    bool isPlaying(const Transition* t) const;  // running or pending
    bool idle() const { return !running_ && !pending_; }  // no play running or pending
    // True while a play, pending or short of its last key, moves element or an element
    // inside it: the element is arriving, leaving or changing its look.
    bool moves(const GuiElement* element) const;
    int clock() const { return clock_; }

    ActionRunner* runner;  // runs the key actions; not owned

private:
    enum class NodeState { Live, Stopped, Deleted };
    struct Node {
        int start = 0;  // player milliseconds
        Transition* transition = nullptr;
        Node* next = nullptr;
        NodeState state = NodeState::Live;
        bool joinedDuringWalk = false;  // evaluated from the next advance on
    };

    static void append(Node*& list, Node* node);
    Node* takeNode();
    void release(Node*& list, Node* node);  // unlinks node and puts it on the spare list
    void stopNode(Node*& list, Node* node);
    void sweepRunning();
    static void deleteList(Node*& list);

    Node* running_ = nullptr;
    Node* pending_ = nullptr;
    Node* free_ = nullptr;
    int clock_ = 0;
    bool walking_ = false;  // advance is evaluating the running list
};
