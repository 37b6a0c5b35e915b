// The real game without a window: the recording renderer instead of a video driver, a
// clock moved by hand, and a scripted pointer and keyboard aimed at interface elements by
// their numbers. What it reports is what a player would have seen and done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time_source.h"
#include "game/core/game_platform.h"
#include "gui/command_sink.h"
#include "gui/cursor_source.h"
#include "render/recording/recording_renderer.h"

class Application;
class Game;
class GuiElement;

class HeadlessGame final : private TimeSource, private CursorSource, private GamePlatform, private CommandSink {
public:
    // The game runs in folder (where it finds "vantrel.pak"), drawing with video or, when
    // null, with the recording renderer; the working directory is restored when the runner
    // goes.
    explicit HeadlessGame(const std::string& folder, Renderer* video = nullptr);
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool start();               // false when the game refused to start: see startError
    std::string startError() const;
    // One frame of 16 ms: its update, and its render only when drawEveryFrame is set, so that
    // minutes of play cost little more than their simulation.
    void step();
    void runFor(int ms);        // frames until ms have passed
    // The screen as the last step left it, drawn as the frame that step would have shown: the
    // recording renderer then holds this frame's calls.
    void drawFrame();

    // The pointer moves to the centre of element number on the screen, then one frame
    // runs with the left button going down (press) or up (release). False when the element
    // is not on the screen.
    bool press(int number);
    bool release(int number);
    bool click(int number);     // press, then release
    // The same at a screen point: the board has no elements to aim at.
    void moveTo(int x, int y);  // one frame with the pointer at (x, y)
    void pressAt(int x, int y);
    void releaseAt(int x, int y);
    void rightPressAt(int x, int y);  // down in one frame, up in the next
    // A press at (x, y) with the pointer dragged on to (toX, toY) by the frame that shows it.
    void pressAtThenMoveTo(int x, int y, int toX, int toY);
    // A quick click: the left button's down and up both arrive before one frame, as a
    // touchpad tap or a click during a slow frame does.
    bool quickClick(int number);
    void quickClickAt(int x, int y);
    // The same, with the pointer gone on to another element or point before the frame that
    // shows the click; clicks 2 is a double click.
    bool quickClickThenMoveTo(int number, int toNumber, int clicks = 1);
    void quickClickAtThenMoveTo(int x, int y, int toX, int toY, int clicks = 1);
    void typeKey(unsigned virtualKey);  // a key going down and up, as its messages arrive
    void typeChar(char c);
    // A close of the window, taken as the window procedure takes it: true when the game let it
    // end the program at once (quitPosted is then set); otherwise the game goes on, to ask.
    bool closeWindow();
    // The window as the shell leaves it: another window takes the focus and gives it back;
    // minimised, the shell holds the game (only paused frames) until it is restored.
    void loseFocus();
    void regainFocus();
    void minimise();
    void restore();

    bool isAttached(int number) const;  // the element is in the live tree
    GuiElement* element(int number) const;
    const std::vector<int>& commands() const { return commands_; }  // every code the game received
    RecordingRenderer& renderer() { return recorder_; }  // what was drawn without a video renderer
    Game& game() const;
    int nowMs() const { return static_cast<int>(counter_ / kCountsPerMs); }

    bool drawEveryFrame = false;
    bool windowActive = true;
    bool windowMinimised = false;
    bool muted = false;
    bool quitPosted = false;

private:
    static constexpr int64_t kCountsPerMs = 10'000;

    bool frequency(int64_t* countsPerSecond) override;
    int64_t counter() override { return counter_; }
    void sleep(int) override {}
    bool clientPosition(WindowHandle, int* x, int* y) override;
    bool isWindowActive() override { return windowActive; }
    bool isWindowMinimised() override { return windowMinimised; }
    bool isMuted() override { return muted; }
    void postQuit() override { quitPosted = true; }
    void setMuted(bool on) override { muted = on; }
    void handleCommand(int code) override;
    bool pointAt(int number);
    void sendButton(unsigned message);  // a button message at the pointer, as the window gets it

    std::string previousFolder_;
    RecordingRenderer recorder_{640, 480};
    std::unique_ptr<Application> application_;
    std::vector<int> commands_;
    int64_t counter_ = 1'000'000;
    int mouseX_ = 0;
    int mouseY_ = 0;
    bool started_ = false;
};
