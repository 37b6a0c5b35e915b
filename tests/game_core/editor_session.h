// A seeded random player of the level editor, through the interface of the game running
// headless: both tabs, the slots, copy, cut, paste and swap, saves and loads under a few
// names, new banks, and levels edited with every tool, the car-port panel pushed to its
// limits, spray-shops, scenery and hints. After every save the file read back must hold what
// the editor showed, and after every load the editor must show what the file holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HeadlessGame;
struct LevelBank;

class EditorSession {
public:
    // Plays in folder, which holds "vantrel.pak" and a "usermaps" folder.
    EditorSession(const std::string& folder, uint32_t seed);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    bool start();  // the game started and the editor's bank screen open; else see failure()
    // One thing the player does; false once a file or a bank differs from what the other
    // showed, or the editor cannot be reached again, with what in failure().
    bool step();
    const std::string& failure() const { return failure_; }

    int saves = 0, loads = 0, edits = 0;  // how many of each were checked

private:
    using Snapshot = std::vector<std::vector<char>>;  // each level's stored bytes
    // inGame: the bank is in the game's drive side, as the editor holds it; else as read.
    static Snapshot snapshot(const LevelBank& bank, bool inGame);

    unsigned pick(unsigned n);
    bool click(int number, int settleMs = 400);
    void clickAt(int x, int y);
    bool clickLabelled(int dialog, const char* label);
    bool bankScreenReady() const;
    bool editing() const;
    void typeName(const char* name);
    bool recover();
    bool fail(const std::string& what);

    void actOnBankScreen();
    void save();
    void load();
    void newBank();
    void actInEditor();
    void editPanel();

    std::unique_ptr<HeadlessGame> runner_;
    uint32_t state_;
    int stuckMs_ = 0;
    std::string failure_;
};
