// The headless game: the frame loop ticked by hand on a clock of its own.
#include "app/host/headless_game.h"

#include <filesystem>

#include "app/application.h"
#include "core/frame_clock.h"
#include "game/core/create_application.h"
#include "game/core/game.h"
#include "game/data/game_data.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/gui_system.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/window_messages.h"
#include "render/renderer.h"

namespace {
constexpr int kFrameMs = 16;
}  // namespace

// The current folder is recorded before it is changed, so the destructor can go back to it. The
// time, cursor and platform sources are installed before the application is created.
HeadlessGame::HeadlessGame(const std::string& folder, Renderer* video)
    : previousFolder_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(folder);
    Renderer* renderer = video ? video : &recorder_;
    renderer->makeCurrent();  // the textures are made for the renderer that draws
    setTimeSource(this);
    setCursorSource(this);
    setGamePlatform(this);
    application_.reset(createApplication(renderer));
}

HeadlessGame::~HeadlessGame() {
    restore();  // the shell's hold is the program's, not this game's
    // Resetting the application runs GameApplication's destructor, which shuts the game down
    // before the GUI system, sources and folder are undone.
    application_.reset();  // shuts the game down
    shutdownGuiSystem();
    setGamePlatform(nullptr);
    setCursorSource(nullptr);
    setTimeSource(nullptr);
    std::filesystem::current_path(previousFolder_);
}

bool HeadlessGame::start() {
    if (!application_->start()) return false;
    // As if the game had been running at a steady 60 frames a second: one update a frame.
    gSmoothedFrameDelta = static_cast<float>(kFrameMs);
    gUpdateAccumulator = 0;
    // Commands from the action runner now reach this object, which records each one before passing
    // it to the game.
    game().actionRunner->state = this;
    started_ = true;
    return true;
}

std::string HeadlessGame::startError() const { return game().startError(); }

Game& HeadlessGame::game() const { return *static_cast<Game*>(application_->state()); }

void HeadlessGame::step() {
    // The clock moves 16 ms before each tick. With the smoothed delta at 16 and the step at 16,
    // each tick runs exactly one update.
    counter_ += kFrameMs * kCountsPerMs;
    application_->drawsFrames = drawEveryFrame;
    application_->tick();
}

void HeadlessGame::drawFrame() { application_->renderFrame(); }

void HeadlessGame::runFor(int ms) {
    // The time is rounded up to whole frames: runFor(40) steps at t = 0, 16 and 32, three frames
    // or 48 ms; runFor(0) does nothing.
    for (int t = 0; t < ms; t += kFrameMs) step();
}

GuiElement* HeadlessGame::element(int number) const {
    return gGuiResources ? gGuiResources->findElement(static_cast<int16_t>(number)) : nullptr;
}

bool HeadlessGame::isAttached(int number) const {
    const GuiElement* e = element(number);
    // The root itself does not count; an element must lie inside the tree under gGuiRoot.
    return e && gGuiRoot && e != gGuiRoot && e->isWithin(gGuiRoot);
}

bool HeadlessGame::pointAt(int number) {
    const GuiElement* e = element(number);
    if (!isAttached(number)) return false;
    // The pointer goes to the element's centre in absolute coordinates.
    mouseX_ = static_cast<int>(e->absoluteX + e->rect.w / 2);
    mouseY_ = static_cast<int>(e->absoluteY + e->rect.h / 2);
    return true;
}

void HeadlessGame::sendButton(unsigned message) {
    gInput->onMouseMessage(message, 0, clientPointParam(mouseX_, mouseY_));
}

bool HeadlessGame::press(int number) {
    if (!pointAt(number)) return false;
    sendButton(kWmLButtonDown);
    step();
    return true;
}

bool HeadlessGame::release(int number) {
    if (!pointAt(number)) return false;
    sendButton(kWmLButtonUp);
    step();
    return true;
}

// The release is sent only after the press succeeds; each is followed by its own step.
bool HeadlessGame::click(int number) { return press(number) && release(number); }

void HeadlessGame::moveTo(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    step();
}

void HeadlessGame::pressAt(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    sendButton(kWmLButtonDown);
    step();
}

void HeadlessGame::releaseAt(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    sendButton(kWmLButtonUp);
    step();
}

void HeadlessGame::rightPressAt(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    sendButton(kWmRButtonDown);
    step();
    sendButton(kWmRButtonUp);
    step();
}

bool HeadlessGame::quickClick(int number) {
    if (!pointAt(number)) return false;
    quickClickAt(mouseX_, mouseY_);
    return true;
}

void HeadlessGame::quickClickAt(int x, int y) { quickClickAtThenMoveTo(x, y, x, y); }

bool HeadlessGame::quickClickThenMoveTo(int number, int toNumber, int clicks) {
    if (!isAttached(toNumber) || !pointAt(number)) return false;
    const GuiElement* to = element(toNumber);
    quickClickAtThenMoveTo(mouseX_, mouseY_, static_cast<int>(to->absoluteX + to->rect.w / 2),
                           static_cast<int>(to->absoluteY + to->rect.h / 2), clicks);
    return true;
}

void HeadlessGame::pressAtThenMoveTo(int x, int y, int toX, int toY) {
    mouseX_ = x;
    mouseY_ = y;
    sendButton(kWmLButtonDown);
    mouseX_ = toX;
    mouseY_ = toY;
    step();
}

// Every click is sent at the starting point before any frame runs. The pointer is then moved, so
// the single step sees the final position.
void HeadlessGame::quickClickAtThenMoveTo(int x, int y, int toX, int toY, int clicks) {
    mouseX_ = x;
    mouseY_ = y;
    for (int i = 0; i < clicks; ++i) {
        sendButton(kWmLButtonDown);
        sendButton(kWmLButtonUp);
    }
    mouseX_ = toX;
    mouseY_ = toY;
    step();
}

void HeadlessGame::typeKey(unsigned virtualKey) {
    // Down and up are sent in the same frame.
    gInput->onKeyMessage(kWmKeyDown, virtualKey, 0);
    gInput->onKeyMessage(kWmKeyUp, virtualKey, 0);
    step();
}

void HeadlessGame::typeChar(char c) {
    gInput->onKeyMessage(kWmChar, static_cast<unsigned char>(c), 0);
    step();
}

bool HeadlessGame::closeWindow() {
    if (!application_->state()->canClose()) return false;
    // A close is posted only if the state allows it; otherwise nothing changes.
    quitPosted = true;
    return true;
}

void HeadlessGame::loseFocus() {
    windowActive = false;
    // Clearing the held keys keeps a key pressed before focus was lost from staying down.
    gInput->heldKeys = 0;
}

void HeadlessGame::regainFocus() { windowActive = true; }

void HeadlessGame::minimise() {
    // Repeated calls are ignored, so the application is paused once; restore() likewise resumes
    // once.
    if (windowMinimised) return;
    loseFocus();
    windowMinimised = true;
    application_->pause();
}

void HeadlessGame::restore() {
    if (!windowMinimised) return;
    windowMinimised = false;
    regainFocus();
    application_->resume();
}

bool HeadlessGame::frequency(int64_t* countsPerSecond) {
    *countsPerSecond = kCountsPerMs * 1000;
    return true;
}

bool HeadlessGame::clientPosition(WindowHandle, int* x, int* y) {
    *x = mouseX_;
    *y = mouseY_;
    return true;
}

void HeadlessGame::handleCommand(int code) {
    commands_.push_back(code);
    game().handleCommand(code);
}
