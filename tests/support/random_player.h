// A player who plays the whole game through its interface, headless, at random: mostly the
// visible, enabled buttons of whatever screen is up, with presses, drags, right clicks and
// keys at random points between, and the window's focus taken away or the window minimised
// for a while, at any moment (a dialog still arriving, a button held, included). And the
// ways back a player takes to the main menu, which must always lead there, and the window
// closed, whose questions must each lead on.
#pragma once

#include <deque>
#include <functional>
#include <string>

class GuiElement;
class HeadlessGame;

class RandomPlayer {
public:
    using Pick = std::function<int(int n)>;  // a number in 0..n-1

    RandomPlayer(HeadlessGame& runner, Pick pick) : runner_(runner), pick_(std::move(pick)) {}

    void act();  // one thing the player does, and the time until the next
    // Back to the main menu by answers, Cancel, Menu, Exit Level and Back; "" once there,
    // else where it got stuck.
    std::string returnToMainMenu();
    bool onMainMenu() const;
    std::string recentActions() const;  // the last ones, oldest first
    // The window closed at this moment: the game must quit, or ask; every message it then
    // shows is answered at random (Space pressed and the focus taken away behind it, now and
    // then), until the game quits or shows none. "" when each answer led on, else what went
    // wrong. The way back to the main menu is the caller's check after it.
    std::string closeWindow();
    unsigned closes() const { return closes_; }
    unsigned answers() const { return answers_; }

private:
    void note(const std::string& what);
    void pressButton(const GuiElement* e);
    void leaveWindow();
    bool pressWayBack();
    bool takenWayBack(const GuiElement* e) const;  // a way back the game would take a press on now
    void settle(int mostMs);
    const GuiElement* landedAnswer();  // a button of the message box, once it takes presses

    HeadlessGame& runner_;
    Pick pick_;
    std::deque<std::string> recent_;
    unsigned actions_ = 0;
    unsigned closes_ = 0;
    unsigned answers_ = 0;
};
