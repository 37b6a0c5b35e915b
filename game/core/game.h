// The game: the one application state. It runs the front end, the play of a level and the
// editor, and keeps the game-state globals (game_globals.h) that the rest of the game reads.
#pragma once

#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "game/core/game_elements.h"
#include "game/core/game_particles.h"
#include "game/core/title_banner_places.h"
#include "game/draw/board_art.h"
#include "game/draw/level_drawing.h"
#include "game/draw/play_drawing.h"
#include "game/front_end/front_end_widgets.h"

class ActionRunner;
class ArrowPaletteElement;
class CarPortPanelElement;
class EditBoxElement;
class HintPanelElement;
class RatingSelectorElement;
class SliderElement;
class SprayShopPanelElement;
class Backdrop;
struct ArrowPiece;
class Application;
class CounterElement;
class GaugeNeedleElement;
struct Car;
struct CarPort;
enum class BonusEvent : int32_t;
class EditorTool;
class GuiElement;
class LevelPreviewElement;
class TextElement;
class TransitionPlayer;
struct Level;
struct LevelBank;
struct Level;

class Game final : public AppState {
public:
    explicit Game(Application* owner);
    ~Game() override;

    void handleCommand(int code) override;
    bool init() override;
    void update(int stepMs, bool firstStepOfFrame) override;
    void render(Renderer* r) override;
    void postRender(Renderer*) override {}
    void stop() override;
    void shutdown() override;
    void pausedFrame() override;
    // True when nothing would be lost; otherwise false, and the game asks first
    // (game/front_end/close_request.cpp).
    bool canClose() override;

    // The front end's tick; true when the update is complete.
    bool updateFrontEnd(int ms);
    // Whether a press at this screen point would be taken now (game/core/press_gate.cpp).
    bool takesPressAt(int x, int y) const;

    // Small shared operations of the game screen.
    void updateLevelCaption();
    void showRatingPips();  // the level's rating beside its name, outside the timed mode
    void showToolPanel();
    void hideToolPanel();

    // Why init failed; empty when it did not.
    const std::string& startError() const { return startError_; }

    // What each screen group does with its commands and on its updates.
    void handleFrontEndCommand(int code);
    void handlePlayCommand(int code);
    void updatePlanning(int ms);
    void updateRun(int ms);
    void updateTimedMode(int ms);
    void loadNextLevel();
    void startLevel(bool returnArrows, bool playMusic);
    void restartLevel(bool returnArrows);
    void handleTutorialCue(int code);

    // Puzzle play: the run, its outcome and the next level (game/play/).
    void startRun();
    void stopRun();
    void toggleFastForward();
    void updateHintTimers();
    void recordLevelCompleted();
    void gotoNextLevel();
    void showBankCompleted(const char* text);
    // The board under the pointer: presses, drags and drops, in play and in the editor.
    void onBoardPress();
    void onBoardRightPress();
    void openItemPanel();
    void rightPressInEditor();  // puts down the tool in the hand and opens a panel
    bool takeToolbarArrowIntoTheHand();
    void onBoardRelease();
    // The option codes, acted on in every state; false for any other code.
    bool handleOptionCommand(int code);
    bool handleEditorCommand(int code);
    bool handleToolChoice(int code);  // the tool chooser's buttons
    void markChosenTool();
    void showTutorialBubble(int tree);  // detaches the one shown before
    void hideTutorialBubble();
    void placeTutorialBubble();  // mirrored with the board when the cars keep right
    void startTutorial();
    bool tutorialTeachesCurrentLevel() const;  // one of the first bank's levels, played
    void endTutorial();  // bubble gone, step 0, the HUD and the toolbar the player's
    void applyButtons(const char* letters);  // one letter per tutorial button (tutorial_ui.cpp)
    void updateTutorialTimer(int ms);
    void updateOptionButtons();
    void updateTutorialUi();  // the game screen's buttons as the tutorial step allows
    // The tutorial (game/tutorial/): its steps shown, and the ones the timed mode moves on.
    void onTimedTutorialDelivery();
    void showTutorialStep(int transition, int bubble, int step);
    void showDriveSidePicture(int left, int right);  // the other of the pair is hidden
    void putBackCarriedArrow();
    void updateFrontEndWidgets(int ms);
    bool clipboardHoldsLevel() const;
    bool selectedSlotIsValid() const;
    int currentToolCapabilities() const;
    bool carryingArrow() const;  // the drag tool is the one an arrow is carried with
    void clearArrowDragSticky();

    // The timed mode (game/timed/).
    void requestCar(int colour, int bonusMode);
    void resetPlacement();
    void refreshColourPanel();
    void handleTimedInput();
    void drawColourSelection(Renderer& r);
    void applyBonusEvent(BonusEvent event, int32_t first, int32_t second);
    // False when the pointer is not over a junction.
    bool drawRoutePreview(Renderer& r, int direction, int colourSet);
    void drawSpotlight(Renderer& r);
    void onCarDelivered(Car& car, CarPort& port);
    void onWrongDelivery(Car& car, CarPort& port);
    // The route preview, the ghost of the next arrow and its tile's frame, over the board.
    void drawTimedPlacement(Renderer& r);

    Application* owner;
    TransitionPlayer* transitionPlayer = nullptr;
    ActionRunner* actionRunner = nullptr;
    CounterElement* attemptsCounter = nullptr;
    TextElement* bankLabel = nullptr;
    TextElement* levelNameText = nullptr;
    TextElement* levelSubtitleText = nullptr;
    CounterElement* clockCounter = nullptr;
    bool celebrating = false;
    // The bubble last mirrored and where it went: a transition that moves it puts it back at
    // its place for cars keeping left, which is mirrored again.
    const GuiElement* mirroredBubble = nullptr;
    float mirroredBubbleX = 0.0f;
    int sparkleTimer = 0;
    float pulseMs = 0.0f;
    EditorTool* dragTool = nullptr;
    float zoom = 0.0f;
    BannerPlaces titleBannerPlaces = {};  // where the banner's strips rest while it shows
    int runResult = 0;
    int attempts = 0;
    bool fastForward = false;
    int levelIndex = 0;
    LevelBank* bank = nullptr;
    // The level select's bank (index into the built-in banks) and level; the career runs by it.
    int levelSelectBank = 0;
    int levelSelectLevel = 0;

    CounterElement* timedScoreCounter = nullptr;
    GameElements elements;
    BoardArt boardArt;               // what the board is drawn from
    SceneryFrameLists sceneryLists;  // one frame's decorations left to the later passes
    CountdownCars countdownCars;     // one frame's emergency cars with a running countdown
    GuiElement* carPortTooltip = nullptr;  // owned; attached to the live root
    GuiElement* colourCycler = nullptr;    // the timed mode's, beside its colour buttons
    LevelPreviewElement* bankPreview = nullptr;       // the bank screen's selected level
    LevelPreviewElement* clipboardPreview = nullptr;  // and the clipboard's
    // The editor's panels and boxes, which its commands fill and read back.
    ArrowPaletteElement* arrowPalette = nullptr;
    CarPortPanelElement* carPortPanel = nullptr;
    SprayShopPanelElement* sprayShopPanel = nullptr;
    HintPanelElement* hintPanel = nullptr;
    EditBoxElement* levelTextBoxes[3] = {};  // name, subtitle, note
    RatingSelectorElement* ratingSelector = nullptr;
    SliderElement* volumeSliders[2] = {};  // the options' effects and music volumes

    // The front end's screens and the bank-file workflow (game/front_end/).
    FrontEndWidgets frontEnd;
    bool careerReselectPending = false;  // the level select shows the career's level on return
    void loadRememberedBanks();
    void startGridLevel(bool custom, bool edit);
    void startCareerLevel();
    void startTimedGame(bool restart);
    bool handleBankScreenCommand(int code);
    bool handleBankFileCommand(int code);
    bool answerBankFlow(int code);
    bool handleCustomLevelsCommand(int code);
    void continueBankFlow();
    void confirmBankDialog();
    void leaveBankScreen(int transition);
    void setBankDialogCaption(bool customLevels);
    Level* selectedGridLevel() const;
    void refreshBankGrid();
    std::string typedBankName() const;
    int bankInQuestion() const;
    bool saveTabBank(int tab);
    void showSaveFailed();
    void showLoadFailed(const char* what);
    void askToSave(int tab, const char* why);
    void showCustomBank(LevelBank* custom, int selection);
    // A close of the window with work unsaved: asked about once the screen holds still
    // (game/front_end/close_request.cpp).
    enum class CloseStep { None, Requested, AwaitBankScreen };
    CloseStep closeStep = CloseStep::None;
    int closeWaitMs = 0;             // how long the close has waited for the screen
    bool closeAfterLeaving = false;  // the leave prompts were asked for a close: quit after them
    void followCloseRequest(int ms);
    bool editingLevel() const;
    bool levelEditsUnsaved() const;  // the edited level differs from its backup, or a panel is open
    bool bankScreenAtRest() const;
    bool screenMoving() const;
    void quitNow();
    // The game's own questions in the message box, over whatever screen is shown; one asked
    // over a message of the bank workflow puts that message back when it is turned down
    // (game/core/game_questions.cpp).
    enum class Question { None, KeepLevelEdits, UnsavedBanksInEditor, QuitUnsaved, ResetCareer };
    Question question = Question::None;
    struct CoveredMessage {
        bool shown = false;
        Question question = Question::None;  // None: a message of the bank workflow
        int buttons = 0;
        std::string texts[3];  // title and two lines
    };
    CoveredMessage coveredMessage;
    void askQuestion(Question asked);
    bool handleQuestionCommand(int code);
    void answerCloseQuestion(int code);
    void closeQuestion();
    // The message box is on the screen or one of the game's questions is on its way there:
    // the level behind it is held, and no pause menu opens over it.
    bool messageBoxUp() const;
    void forgetQuestionGone();  // a question whose box has left the screen, however it went, is over
    // A timed game's end on its way to the high-score table: the name entry arriving (its
    // score waits under the default name) and open (under the name typed).
    enum class NameEntry { None, Arriving, Open };
    NameEntry nameEntry = NameEntry::None;
    bool timedGameOver() const;  // ended, its score not yet stored nor found short of the table
    void keepPendingHighScore();  // a close stores that score before the game ends

private:
    bool lookUpElements();
    void createGameElements();
    void createWidgets();
    void installWidgetHooks();
    void setUpAudio();
    void updateScreen(int ms, bool firstStepOfFrame);
    void followWindowFocus();
    bool pauseMenuAllowed() const;
    void openPauseMenu();
    void takePauseKey();
    void gateKeys(const GuiElement* dialog);
    void dropKeysBeforeClick();
    void dropUnusedKeys();
    void followVolumeSliders();
    void dispatchClick(bool frontEnd);
    void gatePresses(const GuiElement* dialog);  // drops the presses the interface must not take now
    bool takesPressAt(int x, int y, const GuiElement* dialog) const;
    bool refusedPressHeld = false;  // a left press the gate dropped is still held down
    bool letterboxMoving() const;  // a screen is arriving or leaving
    bool frontEndLetterboxMoving() const;
    void updateZoom(int ms);
    void startTitleBanner();  // shown for five seconds from now
    void updateTitleBanner(int ms);
    void updatePulse(int ms);
    void advanceMenuPulse(int ms);
    void updateBlink(int ms);
    void updateLevelClock(int ms);
    void updateHintButton();
    bool hintPressShowsSomething() const;  // a revealed hint, or a subtitle the banner brings back
    void takeEditorKey();
    void emitHintSparkle();
    void startLevelFromFrontEnd();
    void drawFrontEnd(Renderer& r);
    void drawLetterbox(Renderer& r);
    void drawLevel(Renderer& r);
    void drawCursor(Renderer& r);
    void drawCursorFrame();
    void drawPlacementOverlay(Renderer& r);
    void drawToolIcon(Renderer& r);
    bool sceneryToolOverlay() const;
    void drawCarriedArrow(Renderer& r, const Level& level, int boardX, int boardY);

    // Puzzle play's own steps (game/play/).
    void winRun();
    void pickUpArrow(ArrowPiece& arrow);
    bool pickUpArrowAt(int screenX, int screenY);
    void pressWithEditorTool(int boardX, int boardY);
    void showToolPanelButtons();
    void dropCarriedArrow(int boardX, int boardY);
    void rememberUserBankLevel();
    void hideTimedBanners();
    void clearGridlock();
    void leaveResults();
    bool keptUnchanged(const Level& backup) const;  // the edited level stores as its backup
    void restoreEditorBackup();  // Discard: the level edited in the editor goes back as it was
    void checkHighScore();      // a ranking score opens the name entry; otherwise back to the menu
    void focusHighScoreName();
    void storeHighScore();      // the score under the typed name, saved; back to the menu
    void showCarPortTooltip(const GuiElement* dialog);
    void applyArrowPalette();
    void applyHintPanel();
    bool handlePanelCommand(int code);

    int editedHint = -1;              // the hint the hint panel edits
    bool editedHintIsNew = false;     // added for the panel, so cancelling removes it
    Backdrop* backdropBeforePause = nullptr;

    // The timed mode's own steps (game/timed/).
    void issueTimedRequest();
    void runTimedGameStep(int ms);
    void measureTimedCongestion(int ms);
    void updateTimedClock(int ms);
    void shakeTimedBoard();
    void stopTimedBanners();
    void endTimedLevel(int result, bool finalResults, int transition);
    void showTimedResults(bool finalResults);
    GaugeNeedleElement* gaugeNeedle() const;
    void bindBonusBanner();
    static void unbindBonusBanner();

    std::string startError_;
};

// Every playable level of the bank has its bit in won.
bool customLevelsAllWon(const LevelBank& bank, uint32_t won);
