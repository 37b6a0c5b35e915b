// The game's own questions in the message box, over whatever screen is shown: a close of the
// window with work unsaved and the reset of the career. The texts come with the interface data
// (three strings a question); the answers come as commands in every state, so a
// question asked over a level is answered there. A question asked over a message keeps that
// message and puts it back, answerable as before, when the question is turned down.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/message_box.h"
#include "game/front_end/front_end_command.h"
#include "game/gui_names.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"

namespace {
const GuiElement* messageBox() { return gGuiResources->elementTrees.at(GuiName::MessageBoxPopup); }

constexpr int kQuestionYesNo = MessageButton::Yes | MessageButton::No;
constexpr int kQuestionYesNoCancel = kQuestionYesNo | MessageButton::Cancel;
}  // namespace

void Game::askQuestion(Question asked) {
    int texts = 0, buttons = 0;
    switch (asked) {
    case Question::KeepLevelEdits: texts = GuiName::KeepLevelEditsQuestion, buttons = kQuestionYesNoCancel; break;
    case Question::UnsavedBanksInEditor:
        texts = GuiName::UnsavedBanksInEditorQuestion, buttons = kQuestionYesNoCancel;
        break;
    case Question::QuitUnsaved: texts = GuiName::QuitUnsavedQuestion, buttons = kQuestionYesNo; break;
    case Question::ResetCareer: texts = GuiName::ResetCareerQuestion, buttons = kQuestionYesNo; break;
    case Question::None: return;
    }
    const GuiElement* box = messageBox();
    coveredMessage.shown = box->parent == gGuiRoot && box->hasFlags(ElementFlag::Visible);
    if (coveredMessage.shown) {
        coveredMessage.question = question;
        coveredMessage.buttons = messageBoxButtons();
        const TextElement* shown[3] = {elements.messageTitle, elements.messageLines[0], elements.messageLines[1]};
        for (int i = 0; i < 3; ++i) coveredMessage.texts[i] = shown[i]->text ? shown[i]->text : "";
    }
    question = asked;
    auto line = [texts](int i) {
        const std::string* s = gGuiResources->strings.at(texts + i);
        return s ? s->c_str() : "";
    };
    showMessageBox(elements, buttons, line(0), line(1), line(2));
    transitionPlayer->startNow(gGuiResources->transition(GuiName::QuestionIn));
    // The box lands on the screen only as the transition moves it: a press of this update was
    // aimed at the screen behind (its Pause button among them) and is not taken.
    gInput->pressedButtons = 0;
}

bool Game::messageBoxUp() const {
    const GuiElement* box = messageBox();
    return question != Question::None || (box && box->parent == gGuiRoot);
}

// Answered, or taken off with the screen it stood on: once the box has gone, no later close
// waits for an answer to it.
void Game::forgetQuestionGone() {
    if (question == Question::None) return;
    const GuiElement* box = messageBox();
    if ((box && box->parent == gGuiRoot) || transitionPlayer->isPlaying(gGuiResources->transition(GuiName::QuestionIn)))
        return;
    question = Question::None;
    coveredMessage.shown = false;
}

void Game::closeQuestion() {
    question = Question::None;
    if (!coveredMessage.shown) {
        actionRunner->runAction(GuiName::MessageBoxLeaves);
        return;
    }
    coveredMessage.shown = false;
    const std::string* t = coveredMessage.texts;
    showMessageBox(elements, coveredMessage.buttons, t[0].c_str(), t[1].c_str(), t[2].c_str());
    question = coveredMessage.question;
    actionRunner->runAction(question == Question::None ? GuiName::MessageBoxRearmed : GuiName::ArmQuestion);
}

bool Game::handleQuestionCommand(int code) {
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::AskResetProgress: askQuestion(Question::ResetCareer); return true;
    case GameCommand::QuestionYes: case GameCommand::QuestionNo: case GameCommand::QuestionCancel: break;
    default: return false;
    }
    switch (question) {
    case Question::None: break;  // an answer to nothing asked
    case Question::ResetCareer:
        closeQuestion();
        if (code == static_cast<int>(GameCommand::QuestionYes)) handleFrontEndCommand(FrontEndCommand::ResetProgress);
        break;
    case Question::KeepLevelEdits: case Question::UnsavedBanksInEditor: case Question::QuitUnsaved:
        answerCloseQuestion(code);
        break;
    }
    return true;
}
