// checkGuiFlowRules: the rules on how the interface hands control between the game's states,
// and on the widgets that read the mouse themselves, driven by what game/gui_names.h declares.
#include <climits>
#include <map>
#include <set>

#include "game/core/command_code_ranges.h"
#include "gui/gui_action_kind.h"
#include "tools/gui_element_index.h"
#include "tools/gui_rules.h"

namespace {

constexpr int kFrameMs = 100;          // a transition frame
constexpr int kDelayedStartMs = 100;   // a start that is not `now`
constexpr int kNever = INT_MAX;
constexpr int kMaxChainDepth = 256;    // lists and transitions followed from one key

// The earliest moment, counted from the start of a list or a transition, at which it sends
// a code that must wait for the closed letterbox, and that code.
struct EarliestSend {
    int ms = kNever;
    int code = 0;
    void take(int atMs, int withCode) {
        if (atMs < ms) ms = atMs, code = withCode;
    }
};

class FlowRules {
public:
    FlowRules(const GuiDocument& doc, const GuiRequirement* requirements, size_t count, std::vector<std::string>* errors)
        : doc_(doc), index_(doc), errors_(errors), listSends_(doc.actionLists.size()),
          transitionSends_(doc.transitions.size()), listState_(doc.actionLists.size()),
          transitionState_(doc.transitions.size()) {
        for (size_t i = 0; i < count; ++i) declared_[requirements[i].need].push_back(requirements[i]);
        for (const GuiRequirement& r : declared_[GuiNeed::PassThroughList]) passThrough_.insert(r.number);
    }

    void run() {
        for (const GuiRequirement& r : declared_[GuiNeed::LeaveResultsList]) checkLeaveResultsList(r);
        checkClosedLetterboxSends();
        collectCommandCarriers();
        for (const GuiRequirement& r : declared_[GuiNeed::InputHost]) checkInputHost(r, false);
        for (const GuiRequirement& r : declared_[GuiNeed::FrontEndInputHost]) checkInputHost(r, true);
    }

private:
    void fault(const SourcePlace& place, const std::string& message) {
        errors_->push_back(placePrefix(place) + message);
    }
    bool isList(int i) const { return i >= 0 && size_t(i) < doc_.actionLists.size(); }
    bool isTransition(int i) const { return i >= 0 && size_t(i) < doc_.transitions.size(); }

    // ---- lists run on the return to the front end

    // The game runs them before it is back in the front end, so a front-end code they send
    // (themselves or through the lists they run) is ignored.
    void checkLeaveResultsList(const GuiRequirement& r) {
        if (!isList(r.number)) return;  // reported by the requirements
        std::vector<bool> seen(doc_.actionLists.size());
        std::vector<int> pending{r.number};
        seen[size_t(r.number)] = true;
        while (!pending.empty()) {
            const GuiActionListDef& list = doc_.actionLists[size_t(pending.back())];
            pending.pop_back();
            for (const GuiActionDef& a : list.actions) {
                if (a.kind == GuiActionKind::SendCommand && isFrontEndOnlyCommand(a.value))
                    fault(a.place, "sends front-end command " + std::to_string(a.value) + " from a list run on the "
                                       "return to the front end (" + r.name + ", list " + std::to_string(r.number) +
                                       "), before the menus are back: the game ignores it there");
                if (a.kind == GuiActionKind::RunActionList && isList(a.value) && !seen[size_t(a.value)]) {
                    seen[size_t(a.value)] = true;
                    pending.push_back(a.value);
                }
            }
        }
    }

    // ---- codes that must wait for the closed letterbox

    enum Visit : uint8_t { Unvisited, Visiting, Visited };
    struct DepthStep {
        explicit DepthStep(int* depth) : depth(depth) { ++*depth; }
        ~DepthStep() { --*depth; }
        int* depth;
    };

    EarliestSend listSends(int i) {
        if (!isList(i) || listState_[size_t(i)] == Visiting || depth_ >= kMaxChainDepth) return {};
        const DepthStep step(&depth_);
        if (listState_[size_t(i)] == Visited) return listSends_[size_t(i)];
        listState_[size_t(i)] = Visiting;
        EarliestSend earliest;
        for (const GuiActionDef& a : doc_.actionLists[size_t(i)].actions) {
            if (a.kind == GuiActionKind::SendCommand && awaitsClosedLetterbox(a.value)) earliest.take(0, a.value);
            if (a.kind == GuiActionKind::RunActionList) {
                const EarliestSend inner = listSends(a.value);
                earliest.take(inner.ms, inner.code);
            }
            if (a.kind == GuiActionKind::StartTransition) {
                const EarliestSend inner = transitionSends(a.value);
                if (inner.ms != kNever) earliest.take(inner.ms + (a.flag ? kDelayedStartMs : 0), inner.code);
            }
        }
        listState_[size_t(i)] = Visited;
        return listSends_[size_t(i)] = earliest;
    }

    EarliestSend transitionSends(int i) {
        if (!isTransition(i) || transitionState_[size_t(i)] == Visiting || depth_ >= kMaxChainDepth) return {};
        const DepthStep step(&depth_);
        if (transitionState_[size_t(i)] == Visited) return transitionSends_[size_t(i)];
        transitionState_[size_t(i)] = Visiting;
        EarliestSend earliest;
        for (const GuiTrackDef& track : doc_.transitions[size_t(i)].tracks)
            for (const GuiKeyDef& key : track.keys) {
                const EarliestSend inner = listSends(key.action);
                if (inner.ms != kNever) earliest.take(key.time * kFrameMs + inner.ms, inner.code);
            }
        transitionState_[size_t(i)] = Visited;
        return transitionSends_[size_t(i)] = earliest;
    }

    // A transition started from another's key is timed from that start, so only the others
    // are judged from their own start; those the code starts once the letterbox is closed
    // may hand control back at once.
    void checkClosedLetterboxSends() {
        std::set<int> opened;
        for (const GuiRequirement& r : declared_[GuiNeed::OpenedTransition]) opened.insert(r.number);
        const std::vector<bool> startedByKey = transitionsStartedByKeys();
        for (size_t i = 0; i < doc_.transitions.size(); ++i) {
            if (startedByKey[i] || opened.count(int(i))) continue;
            for (const GuiTrackDef& track : doc_.transitions[i].tracks)
                for (const GuiKeyDef& key : track.keys) {
                    const EarliestSend send = listSends(key.action);
                    if (send.ms == kNever) continue;
                    const int at = key.time * kFrameMs + send.ms;
                    if (at < kLetterboxCloseMs)
                        fault(key.place, "transition " + std::to_string(i) + " sends command " +
                                             std::to_string(send.code) + " " + std::to_string(at) +
                                             " ms after it starts, before the letterbox has closed (" +
                                             std::to_string(kLetterboxCloseMs) + " ms)");
                }
        }
    }

    // The transitions that some key starts, through its list or the lists that runs.
    std::vector<bool> transitionsStartedByKeys() const {
        std::vector<bool> started(doc_.transitions.size()), seen(doc_.actionLists.size());
        std::vector<int> pending;
        for (const GuiTransitionDef& t : doc_.transitions)
            for (const GuiTrackDef& track : t.tracks)
                for (const GuiKeyDef& key : track.keys)
                    if (isList(key.action) && !seen[size_t(key.action)])
                        seen[size_t(key.action)] = true, pending.push_back(key.action);
        while (!pending.empty()) {
            const GuiActionListDef& list = doc_.actionLists[size_t(pending.back())];
            pending.pop_back();
            for (const GuiActionDef& a : list.actions) {
                if (a.kind == GuiActionKind::StartTransition && isTransition(a.value)) started[size_t(a.value)] = true;
                if (a.kind == GuiActionKind::RunActionList && isList(a.value) && !seen[size_t(a.value)])
                    seen[size_t(a.value)] = true, pending.push_back(a.value);
            }
        }
        return started;
    }

    // ---- widgets that read the mouse themselves

    // Every action that gives an element a click command, by element.
    void collectCommandCarriers() {
        for (const GuiActionListDef& list : doc_.actionLists)
            for (const GuiActionDef& a : list.actions) {
                const bool sets = a.kind == GuiActionKind::SetCommand || a.kind == GuiActionKind::SetCommandOnce;
                if (!sets || a.value < 0) continue;
                if (const GuiElementDef* e = index_.find(a.elementId)) carriers_[e].push_back(&a);
            }
    }

    // A click on a command-carrying element consumes the press before the widget sees it;
    // in the front end a pass-through list leaves it.
    void checkInputHost(const GuiRequirement& r, bool frontEnd) {
        const GuiElementDef* host = index_.find(r.number);
        for (const GuiElementDef* e = host; e; e = index_.parentOf(e)) {
            const auto it = carriers_.find(e);
            if (it == carriers_.end()) continue;
            for (const GuiActionDef* a : it->second) {
                if (frontEnd && passThrough_.count(a->value)) continue;
                const std::string above = e == host ? "" : " (which holds it)";
                const std::string written =
                    host->place.line > 0 ? ", at " + host->place.file + ":" + std::to_string(host->place.line) : "";
                fault(a->place, "gives " + GuiElementIndex::describe(a->elementId, e) + above + " click command " +
                                    std::to_string(a->value) + ", but " + r.name + " (" + std::to_string(r.number) +
                                    written + ") hosts a widget that reads the mouse itself: the click would take "
                                    "the press before it");
            }
        }
    }

    const GuiDocument& doc_;
    GuiElementIndex index_;
    std::vector<std::string>* errors_;
    std::map<GuiNeed, std::vector<GuiRequirement>> declared_;
    std::set<int> passThrough_;
    std::map<const GuiElementDef*, std::vector<const GuiActionDef*>> carriers_;
    std::vector<EarliestSend> listSends_, transitionSends_;
    std::vector<Visit> listState_, transitionState_;
    int depth_ = 0;
};

}  // namespace

bool checkGuiFlowRules(const GuiDocument& doc, const GuiRequirement* requirements, size_t count,
                       std::vector<std::string>* errors) {
    const size_t before = errors->size();
    FlowRules(doc, requirements, count, errors).run();
    return errors->size() == before;
}
