// The data build's rules on how the interface lets the player move: each broken source is
// refused naming its file and line, and a source that keeps them all passes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../render/image_fixtures.h"
#include "tools/gui_document_check.h"
#include "tools/gui_requirements.h"
#include "tools/gui_rules.h"
#include "tools/gui_source_parser.h"

namespace {

namespace fs = std::filesystem;

// What the code of these tests declares, as game/gui_names.h does for the game.
const GuiRequirement kDeclared[] = {
    {GuiNeed::AttachedTree, 2, "GuiName::Bubble"},       {GuiNeed::InputHost, 902, "GuiName::Board"},
    {GuiNeed::FrontEndInputHost, 901, "GuiName::Picker"}, {GuiNeed::PassThroughList, 0, "GuiName::PassThrough"},
    {GuiNeed::LeaveResultsList, 1, "GuiName::BackToMenu"}, {GuiNeed::OpenedTransition, 1, "GuiName::NextIn"},
};

// Keeps every rule: a pass-through command above the front-end picker, the return to the
// front end sent once the letterbox has closed, the stop sent at once by a transition the
// code starts after it, element actions on the types they change.
const char* const kKeepsTheRules = R"(image pic "pic.png" header=png
image photo "photo.jpg" header=jpeg
rect whole 0 0 8 8
font body "body.font" textures=pic
tree plain menu@0 0 0 640 480
  plain panel 0 0 200 200
    plain picker@901 0 0 100 100
  button ok 0 0 10 10 normal=pic,none hover=none,none disabled=none,none
  colour-box swatch 0 0 4 4 colour=#FF000000
  image icon 0 0 4 4 image=photo rect=whole
  text label 0 0 10 10 font=body text="a"
  text title 0 0 10 10 font=body text="b" wobble=2,100
tree plain hud@1 0 0 640 480
  plain board@902 0 0 512 480
tree plain bubble@2 0 0 10 10
actions pass_through@0
actions back_to_menu@1
  set-enabled panel on
  send-command 152
actions arm_menu
  set-command ok pressed
  set-command panel pass_through
  set-text label "c"
  set-colour swatch #102030
  set-image icon pic
  set-rect icon whole
  run pressed
actions pressed
  send-command 124
  start exit_out
transition exit_out@0
  track bubble
    key 0 0 0
    key 9 0 0 actions=later
actions later
  start closing
transition closing
  track bubble
    key 0 0 0 detach actions=return
actions return
  send-command 251
transition next_in@1
  track bubble
    key 0 0 0 actions=stop
actions stop
  send-command 39
)";

// One source that breaks a single rule, with the line where the fault must be reported (counted
// from 1 in the text given) and a piece of the message that must appear there.
struct BrokenCase {
    const char* rule;
    const char* source;
    int line;  // in the main source
    const char* says;
};

// Each case is read on its own but checked against the same kDeclared as the passing source. Key
// times count in steps of 100 ms, and a start without `now` adds 100 ms: in the delayed-stop case
// the key at 3 (300 ms) starts g, g begins 100 ms later, and its key at 5 adds 500 ms, giving the
// 900 ms in the message.
const BrokenCase kBrokenCases[] = {
    {"the code attaches an element inside a tree", "tree plain menu 0 0 1 1\ntree plain hud 0 0 1 1\n  plain bubble@2 0 0 1 1\n",
     3, "GuiName::Bubble (2) must name a tree root (the code attaches"},
    {"a transition detaches an element inside a tree",
     "tree plain t 0 0 1 1\n  plain c 0 0 1 1\ntransition f\n  track c\n    key 0 0 0 detach\n", 5,
     "which is not a tree root"},
    {"a click command at 0x7000 or above", "tree plain t 0 0 1 1\nactions a\n  set-command t 0x7014\n", 3,
     "command 0x7014 at or above 0x7000"},
    {"a one-shot click command at 0x7000", "tree plain t 0 0 1 1\nactions a\n  set-command-once t 0x7000\n", 3,
     "at or above 0x7000"},
    {"a click naming a list that does not exist", "tree plain t 0 0 1 1\nactions a\n  set-command t 5\n", 3,
     "names action list 5, which does not exist (1 action lists)"},
    {"a command code below 1", "actions a\n  send-command 0\n", 2, "command 0 is not among the game's codes 1 to 251"},
    {"a command code above 251", "actions a\n  send-command 252\n", 2, "command 252 is not among"},
    {"a list run on the return to the front end sends a front-end command",
     "actions first\nactions back@1\n  run more\nactions more\n  send-command 77\n", 5,
     "sends front-end command 77 from a list run on the return to the front end (GuiName::BackToMenu, list 1)"},
    {"a transition returns to the front end before the letterbox closes",
     "tree plain t 0 0 1 1\ntransition f\n  track t\n    key 5 0 0 actions=go\nactions go\n  send-command 251\n", 4,
     "transition 0 sends command 251 500 ms after it starts, before the letterbox has closed"},
    {"a stop sent early through a delayed start and a run",
     "tree plain t 0 0 1 1\ntransition f\n  track t\n    key 3 0 0 actions=go\nactions go\n  start g\n"
     "transition g\n  track t\n    key 5 0 0 actions=via\nactions via\n  run stop\nactions stop\n  send-command 39\n",
     4, "transition 0 sends command 39 900 ms after it starts"},
    {"a command above the host of a widget that reads the mouse",
     "tree plain t@0 0 0 9 9\n  plain board@902 0 0 9 9\nactions a\n  set-command t b\nactions b\n", 4,
     "gives element 0 (t) (which holds it) click command 1, but GuiName::Board (902, at "},
    {"a command on the host itself", "tree plain t@0 0 0 9 9\n  plain board@902 0 0 9 9\nactions a\n  set-command-once board a\n",
     4, "gives element 902 (board) click command 0, but GuiName::Board"},
    {"a command above a front-end widget that is not the pass-through list",
     "tree plain t@0 0 0 9 9\n  plain picker@901 0 0 9 9\nactions pass@0\nactions other\n  set-command t other\n", 5,
     "GuiName::Picker (901"},
    {"set-text on a wobbling text",
     "font body \"body.font\" textures=pic\nimage pic \"pic.png\"\ntree text t 0 0 9 9 font=body text=\"a\" wobble=2,9\n"
     "actions a\n  set-text t \"b\"\n",
     5, "set-text on element 0 (t), a wobbling text, which the game leaves as it is: it changes only a text without"},
    {"set-colour on an image",
     "image pic \"pic.png\"\nrect r 0 0 1 1\ntree image t 0 0 9 9 image=pic rect=r\nactions a\n  set-colour t #102030\n", 5,
     "set-colour on element 0 (t), an image, which the game leaves as it is: it changes only a colour box"},
    {"set-image on a colour box", "image pic \"pic.png\"\ntree colour-box t 0 0 9 9 colour=#FF000000\nactions a\n  set-image t pic\n",
     4, "it changes only an image"},
    {"set-rect on a button",
     "rect r 0 0 1 1\ntree button t 0 0 9 9 normal=none,none hover=none,none disabled=none,none\nactions a\n  set-rect t r\n", 4,
     "a button, which the game leaves as it is"},
    {"a JPEG without its header", "image i \"photo.jpg\"\n", 1,
     "image 0 (photo.jpg) does not decode as a PNG (without header=jpeg the game reads it as a PNG)"},
    {"a file of garbage", "image i \"garbage.png\" header=png\n", 1, "image 0 (garbage.png) does not decode as a PNG"},
    {"a PNG marked as a JPEG", "image i \"pic.png\" header=jpeg\n", 1, "does not decode as a JPEG"},
    {"a list that runs itself", "actions a\n  run a\n", 2, "action list 0 (a) runs itself (0 runs 0)"},
    {"a list that runs itself through another", "actions a\n  run b\nactions b\n  send-command 2\n  run a\n", 5,
     "action list 0 (a) runs itself (0 runs 1 runs 0)"},
};

class GuiRulesTest : public ::testing::Test {
protected:
    // The folder name carries the process id, so separate runs of the suite do not share files.
    // Anything left from an earlier run with the same id is removed first.
    GuiRulesTest() : dir(fs::temp_directory_path() / ("gui_rules_test_" + std::to_string(getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // These are the files the sources name. garbage.png holds bytes that the decode check must
        // refuse, as the garbage-file case expects.
        write("pic.png", makePng(2, 2, 6, 8, [](int, int, int) { return 255u; }));
        write("photo.jpg", makeJpeg(8, 8, 3));
        write("garbage.png", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8});
        write("body.font", Bytes{20, 0, 1, 1, 0, 1, 'a', 0, 10, 0, 0, 0, 0, 2, 2});  // one glyph on one texture
    }
    ~GuiRulesTest() override { fs::remove_all(dir); }

    // Binary mode writes the bytes unchanged, so the image decode checks see exactly what the test
    // built.
    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The source is parsed from text and never written to this path. The path gives the prefix
    // each error must carry. With no search folders, the files the sources name are found in this
    // folder beside it.
    std::string mainFile() const { return (dir / "main.gui").string(); }

    // Every check the build runs, each one whatever the others found.
    std::vector<std::string> faults(const std::string& source) const {
        GuiDocument doc;
        std::vector<std::string> errors;
        // Only a parse failure returns early, since the later checks need a whole document. After
        // that, each check appends to the same list whatever the earlier ones returned, so one
        // source can yield faults from several checks.
        if (!parseGuiSourceText(source, mainFile(), {}, &doc, &errors)) return errors;
        checkGuiDocument(doc, &errors);
        // The requirement and flow checks get the same declared names, so a rule tied to a name
        // such as GuiName::Board applies to the element pinned to its number.
        checkGuiRequirements(doc, kDeclared, std::size(kDeclared), &errors);
        checkGuiActionRules(doc, &errors);
        checkGuiFlowRules(doc, kDeclared, std::size(kDeclared), &errors);
        checkGuiImagesDecode(doc, &errors);
        return errors;
    }

    fs::path dir;
};

}  // namespace

TEST_F(GuiRulesTest, ASourceThatKeepsEveryRulePasses) {
    // Any message at all fails the test, and each one is reported separately, so every broken rule
    // in the passing source shows at once.
    for (const std::string& e : faults(kKeepsTheRules)) ADD_FAILURE() << e;
}

TEST_F(GuiRulesTest, RefusesEachBrokenRuleNamingTheFileAndLine) {
    // SCOPED_TRACE puts the case's rule text on every failure raised inside this iteration.
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.rule);
        const std::vector<std::string> errors = faults(c.source);
        const std::string prefix = mainFile() + ":" + std::to_string(c.line) + ": ";
        bool found = false;
        // rfind(prefix, 0) == 0 tests for a prefix. A case passes when any one message, not
        // necessarily the first, has both the file-and-line prefix and the expected text, because
        // the other checks may report further faults for the same source.
        for (const std::string& e : errors) found |= e.rfind(prefix, 0) == 0 && e.find(c.says) != std::string::npos;
        EXPECT_TRUE(found) << "expected " << prefix << c.says;
        // On a miss every message the checks gave is printed, so the expected text can be compared
        // with what was actually said.
        if (!found)
            for (const std::string& e : errors) ADD_FAILURE() << "got: " << e;
    }
}
