// The transition player: its node lists, starting and stopping, and the step.
#include "gui/transition_player.h"

#include <climits>
#include <cstdint>

#include "gui/transition.h"

// The tail append keeps the nodes in the order they were added.
void TransitionPlayer::append(Node*& list, Node* node) {
    node->next = nullptr;
    Node** link = &list;
    while (*link) link = &(*link)->next;
    *link = node;
}

// A node is reused from free_ when one is there. Either way it is reset to its defaults.
TransitionPlayer::Node* TransitionPlayer::takeNode() {
    Node* node = free_;
    if (node) free_ = node->next;
    else node = new Node();
    *node = Node{};
    return node;
}

void TransitionPlayer::release(Node*& list, Node* node) {
    // The node is unlinked and pushed onto free_; a node not on the list leaves both lists
    // unchanged.
    for (Node** link = &list; *link; link = &(*link)->next) {
        if (*link != node) continue;
        *link = node->next;
        node->next = free_;
        free_ = node;
        return;
    }
}

// Ends a node's play. The running list stays linked during the walk and is swept after it.
void TransitionPlayer::stopNode(Node*& list, Node* node) {
    node->transition->endPlay();
    // While advance walks running_, unlinking would cut the walk's next pointers, so the node is
    // only marked Stopped for the sweep.
    if (walking_ && &list == &running_) node->state = NodeState::Stopped;
    else release(list, node);
}

void TransitionPlayer::start(Transition* t, int delayMs) {
    // One play per transition: a second would share the first one's key memory.
    while (isPlaying(t)) stop(t);
    t->beginPlay();
    Node* node = takeNode();
    node->transition = t;
    // The sum is taken in uint32 so that it wraps rather than overflowing a signed int.
    node->start = static_cast<int>(static_cast<uint32_t>(clock_) + static_cast<uint32_t>(delayMs));
    // A node started during a walk may be appended to the list being walked. This mark keeps that
    // walk from evaluating it, and the sweep clears it.
    node->joinedDuringWalk = walking_;
    // A delay of zero or less puts the node straight into running_.
    if (node->start > clock_) append(pending_, node);
    else append(running_, node);
}

void TransitionPlayer::stop(Transition* t) {
    for (Node* n = running_; n; n = n->next)
        if (n->transition == t && n->state == NodeState::Live) return stopNode(running_, n);
    for (Node* n = pending_; n; n = n->next)
        if (n->transition == t) return stopNode(pending_, n);
}

bool TransitionPlayer::isPlaying(const Transition* t) const {
    for (const Node* n = running_; n; n = n->next)
        if (n->transition == t && n->state == NodeState::Live) return true;
    for (const Node* n = pending_; n; n = n->next)
        if (n->transition == t) return true;
    return false;
}

bool TransitionPlayer::moves(const GuiElement* element) const {
    for (const Node* n = running_; n; n = n->next) {
        // Pending nodes are asked with -1, the negative elapsed time of a play not yet begun.
        const int elapsed = static_cast<int>(static_cast<uint32_t>(clock_) - static_cast<uint32_t>(n->start));
        if (n->state == NodeState::Live && n->transition->movesWithin(element, elapsed)) return true;
    }
    for (const Node* n = pending_; n; n = n->next)
        if (n->transition->movesWithin(element, -1)) return true;
    return false;
}

void TransitionPlayer::advance(int ms) {
    // A call made from an action during the walk does nothing.
    if (walking_) return;
    clock_ = static_cast<int>(static_cast<uint32_t>(clock_) + static_cast<uint32_t>(ms));

    // Pending nodes that are due move, in order, to the tail of running_.
    for (Node** link = &pending_; *link;) {
        Node* node = *link;
        if (node->start <= clock_) {
            *link = node->next;
            append(running_, node);
        } else {
            link = &node->next;
        }
    }

    walking_ = true;
    for (Node* node = running_; node; node = node->next) {
        if (node->state != NodeState::Live || node->joinedDuringWalk) continue;
        Transition* t = node->transition;
        if (t->paused) {
            // Moving start forward by ms keeps the elapsed time frozen while the transition is
            // paused.
            node->start = static_cast<int>(static_cast<uint32_t>(node->start) + static_cast<uint32_t>(ms));
            continue;
        }
        int elapsed = static_cast<int>(static_cast<uint32_t>(clock_) - static_cast<uint32_t>(node->start));
        if (elapsed < 0) elapsed += INT_MAX;
        // The time is split into frames and hundredths of a frame: 1234 ms gives frame 12 and
        // fraction 0.34.
        const bool goesOn = t->evaluate(elapsed / kTransitionFrameMs,
                                        static_cast<float>(elapsed % kTransitionFrameMs) * 0.01f, *runner);
        // The state is checked first because an action may already have stopped the node, or
        // marked it Deleted through clear, and that mark must stay.
        if (!goesOn && node->state == NodeState::Live) node->state = NodeState::Stopped;
    }
    walking_ = false;
    sweepRunning();
}

// Runs after each walk. Every node's joinedDuringWalk is cleared, Live nodes stay, Deleted nodes
// from a clear during the walk are freed, and Stopped ones go to free_.
void TransitionPlayer::sweepRunning() {
    for (Node** link = &running_; *link;) {
        Node* node = *link;
        node->joinedDuringWalk = false;
        if (node->state == NodeState::Live) {
            link = &node->next;
            continue;
        }
        *link = node->next;
        if (node->state == NodeState::Deleted) {
            delete node;
        } else {
            node->next = free_;
            free_ = node;
        }
    }
}

void TransitionPlayer::deleteList(Node*& list) {
    while (list) {
        Node* next = list->next;
        delete list;
        list = next;
    }
}

void TransitionPlayer::clear() {
    // Pending and free nodes are deleted at once.
    for (Node* n = pending_; n; n = n->next) n->transition->endPlay();
    deleteList(pending_);
    deleteList(free_);
    // Outside a walk, running nodes are deleted directly; during one they are only marked Deleted
    // for the sweep.
    if (!walking_) {
        for (Node* n = running_; n; n = n->next) n->transition->endPlay();
        deleteList(running_);
        return;
    }
    for (Node* n = running_; n; n = n->next) {
        // Only Live nodes end their play here; Stopped ones already ended theirs in stopNode.
        if (n->state == NodeState::Live) n->transition->endPlay();
        n->state = NodeState::Deleted;
    }
}
