#pragma once
// The play scene's controller, on the scene object "GamePlay".
//
//   game_controller.cpp           fields, level set-up, the mission panel and the start of play
//   game_controller_machine.cpp   the machine buttons, the drill spin and the per-frame countdown check
//   game_controller_dialogs.cpp   pause, game over, level complete and the actions of their buttons
//   game_controller_overlay.cpp   the loading overlay between a completed level and the next
//   game_controller_offer.cpp     the rewarded-video offer of one more minute
//   game_controller_cutscene.cpp  the level-end cutscene and its timer before the level-complete dialog
//
// Everything it touches is found by exact name among active objects at the moment of use, or through the
// references below; a missing one is reported as an error line and skipped (see SceneLookup).
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

namespace rw {
class GameObject;
struct TweenArg;
}  // namespace rw

/// The controller's fields in declaration order, each declared once: the members and the scene files' field
/// names (describe) are both made from this list. X(type, name, initial value).
#define RW_GAME_CONTROLLER_FIELDS(X) \
    X(rw::ObjectRef, dri, {}) \
    X(rw::ObjectRef, cu, {}) \
    X(bool, andHandBrake, false) \
    X(bool, ontime, true) /* the countdown's game over may still be shown in this scene */ \
    X(rw::ObjectRef, canvas, {}) \
    X(rw::ObjectRef, LoadingGO, {}) \
    X(rw::ObjectRef, LoadingTxt, {}) \
    X(rw::ObjectRef, LoadingAddTxt, {}) \
    X(rw::ObjectRef, meter, {}) \
    X(rw::ObjectRef, truc, {}) \
    X(rw::ObjectRef, truckr, {}) \
    X(float, guiWidth, 0) \
    X(bool, isChecked, true) \
    X(std::vector<rw::ObjectRef>, Playerz, {}) /* 0: driven with vehicle choice 1 or 2; 1: with 3 or 4 */ \
    X(std::vector<rw::ObjectRef>, levelCars, {}) /* body k is shown for vehicle choice k + 1 */ \
    X(rw::ObjectRef, NGUICamera, {}) \
    X(rw::ObjectRef, truck, {}) \
    X(rw::ObjectRef, truck1, {}) \
    X(rw::ObjectRef, truck2, {}) \
    X(rw::ObjectRef, truck3, {}) \
    X(rw::ObjectRef, truck4, {}) \
    X(rw::ObjectRef, truck5, {}) \
    X(rw::ObjectRef, truck6, {}) \
    X(rw::ObjectRef, policeAnimation, {}) \
    X(rw::ObjectRef, car, {}) \
    X(rw::ObjectRef, cambtn, {}) \
    X(rw::ObjectRef, van, {}) \
    X(rw::ObjectRef, van1, {}) \
    X(rw::ObjectRef, van2, {}) \
    X(rw::ObjectRef, van3, {}) \
    X(rw::ObjectRef, box, {}) \
    X(rw::ObjectRef, box2, {}) \
    X(rw::ObjectRef, dril1, {}) \
    X(rw::ObjectRef, dril2, {}) \
    X(rw::ObjectRef, dril3, {}) \
    X(rw::ObjectRef, dril4, {}) \
    X(rw::ObjectRef, box1, {}) \
    X(rw::ObjectRef, boxs, {}) \
    X(rw::ObjectRef, colider1, {}) \
    X(rw::ObjectRef, colider2, {}) \
    X(rw::ObjectRef, balance, {}) \
    X(rw::ObjectRef, balance1, {}) \
    X(rw::ObjectRef, balance2, {}) \
    X(rw::ObjectRef, balance3, {}) \
    X(bool, gamover, false) /* the game-over dialog was shown in this scene */ \
    X(bool, gamecomplete, false) /* the level-complete dialog was shown in this scene */ \
    X(rw::ObjectRef, leve6, {}) \
    X(rw::ObjectRef, leve7, {}) \
    X(rw::ObjectRef, leve8, {}) \
    X(rw::ObjectRef, developroad, {}) \
    X(rw::ObjectRef, leve2, {}) \
    X(rw::ObjectRef, gameoverdialog, {}) \
    X(rw::ObjectRef, levelcomplete, {}) \
    X(rw::ObjectRef, speed, {}) \
    X(rw::ObjectRef, brake, {}) \
    X(rw::ObjectRef, left, {}) \
    X(rw::ObjectRef, right, {}) /* the driving HUD */ \
    X(rw::ObjectRef, man, {}) \
    X(float, speed1, 0) /* drill spin, degrees per second */ \
    X(rw::ObjectRef, grabber, {}) \
    X(rw::ObjectRef, arrow1, {}) \
    X(rw::ObjectRef, arrow2, {}) \
    X(rw::ObjectRef, mixer, {}) \
    X(rw::ObjectRef, cone, {}) \
    X(rw::ObjectRef, cone1, {}) \
    X(rw::ObjectRef, timer, {}) /* the countdown's HUD group */ \
    X(std::vector<rw::ObjectRef>, popup, {}) /* the play scene's dialogs, closed before a scene change */ \
    X(std::vector<rw::ObjectRef>, celebration, {}) /* particle systems set off by the game-complete dialog */ \
    X(rw::ObjectRef, CheckInternet, {}) \
    X(rw::ObjectRef, PermissionForAd, {}) \
    X(rw::ObjectRef, youAreRewarded, {}) \
    X(rw::ObjectRef, WatchVideoBtn, {}) \
    X(bool, IsRewardedBtn, false) \
    X(std::string, storeAddress, {}) /* Where `rateus` sends the player: the store's web address, to which the app page's path and query are added. */

class GameController : public rw::Component {
    RW_COMPONENT(GameController)

public:
    static void describe(rw::TypeBuilder<GameController>& t);

    /// The dialogs that slide in on their local x axis, shown at x 0.
    static constexpr const char* kPauseDialog = "PauseDialog";
    static constexpr const char* kGameOverDialog = "GameOverDialog";
    static constexpr const char* kLevelCompleteDialog = "LevelCompleteDialog";
    static constexpr const char* kGameCompleteDialog = "GameCompleteDialog";

    // Class-wide: start false or empty with the process and survive scene loads.
    static bool drilldown;  ///< the drill is switched on; read and cleared by the drilling points
    static bool down1;      ///< the arm button was pressed and the arm is not lowered again
    static bool gameover;
    static bool levelcomplet;
    /// The controller of the current play scene; reads as absent once that scene is gone.
    static rw::Weak<GameController> instance;

    /// Switches the drill off: `drilldown` cleared and the drill sound stopped. Level start does it, and so
    /// does every drilling point that clears `drilldown`, so a drill left on never spins or sounds on.
    static void stopDrill();

#define RW_DECLARE_FIELD(type, name, initial) type name = initial;
    RW_GAME_CONTROLLER_FIELDS(RW_DECLARE_FIELD)
#undef RW_DECLARE_FIELD

    void start() override;
    void update() override;
    /// The play scene unloads (Menu, Replay, Next): a drill left on must not sound on into the next scene.
    void onDestroy() override;

    // Level set-up and the start of play
    void GetLevels();
    void SetLevels();
    void carControl();
    void controlSetting();
    void OnStartLevel();
    void camController();
    void okbtn();
    void DisableDialog();

    // Machine controls
    void up();
    void up1();
    void up2();
    void down();
    void drill();
    void cut();
    void dumb1();
    void left1();
    void hideControls();
    rw::Routine hideWheel();

    // Pause, level end and dialogs
    void EnableTimeScale();
    void DisableTimeScale();
    void PlayButtonSound();
    void PauseBtnUp();
    void ResumeBtnUp();
    void ShowGameOverDialog();
    void ShowLevelCompleteDialog();
    void NextLevelBtnUp();
    void NextBtnActive();
    void ShowNewLevelInstructions();
    void ReplayBtnUp();
    void MenuBtnUp();
    void FreeLevelUp();
    void rateus();

    // The level-end cutscene
    void ShowAnimation();
    /// After the cutscene's wait, puts the cameras back and opens the level-complete dialog.
    rw::Routine DialogTimer();
    /// Shows the police object for one second while its animation plays; for the scene to start.
    void Second_Animation();
    /// Waits 3 s and ends; for the scene to start.
    void tweenDelay();

    // The rewarded-video offer
    void WatchVideo();
    void WatchVideo_yes();
    void WatchVideo_No();
    /// The ad manager's answers. A minute is granted only for a video asked for in the open offer, and once.
    void RewardSuccessfull();
    void AdReward();
    void RewardFailed();
    void Ok_CheckInternet();
    void ok_RewardedPannel();
    void onControlls();

    // The loading overlay before the next level
    void setLoadingOn();
    void SetLoadingText();
    rw::Routine loading();

    /// The HUD marker of the current level while it is played (level 3: by the stage value `i`); -1 outside 1..8.
    static int levelMarker(int level, int stage);
    /// The link `rateus` opens for the app `storeIdentifier`.
    std::string rateUsAddress(const std::string& storeIdentifier) const;

private:
    static void describeOffer(rw::TypeBuilder<GameController>& t);
    static void describeCutscene(rw::TypeBuilder<GameController>& t);
    /// Plays the default clip of the clip animation on the active object of that name.
    void playAnimationOf(std::string_view name);
    rw::Routine policeRun();
    rw::Routine delayRun();
    rw::GameObject* find(std::string_view name);
    void setActive(rw::ObjectRef ref, bool active, std::string_view field);
    void activateLevelObjects(int level);  ///< table A
    void startMission(int level);          ///< table B
    void placeTruck(std::string_view name);
    /// Rotates the named part about one local axis towards `degrees`, easing out, with an optional completion.
    void turnPart(std::string_view part, const char* axis, float degrees, float seconds, const char* oncomplete);
    /// Slides a dialog (or the mission panel) to local x, easing out over 0.5 s, with an optional completion.
    void slideDialog(std::string_view dialog, float x, const char* oncomplete);
    /// Stops a dialog's slide still under way, so its completion can no longer freeze the game.
    void stopSlide(std::string_view dialog);
    void hideToolButtons(int level);
    /// The pedals, steering and speed readout go for good: nothing is driven after the last level.
    void putDrivingHudAway();
    /// Sets off the game-complete dialog's confetti; they run in real time, so the frozen game does not stop them.
    void celebrate();
    void hidePauseButton();
    void showPauseButton();
    void leaveThroughLoadingScreen(int scene);

    bool m_reportedNoDrillBit = false;
    /// The level-end cutscene runs: the level is won, a game over meanwhile changes nothing, and its timer, not
    /// the zone that ended the level, opens the level-complete dialog.
    bool m_cutscenePlaying = false;
    /// A rewarded video was asked for in the offer now open and has not paid out: the only time a reward counts.
    bool m_rewardPending = false;
};
