// The rewarded-video offer: the HUD's video button freezes play and asks for permission; with a network the ad
// manager shows a rewarded video, and a video watched to its end adds a minute to the countdown; without one, or
// when the ad cannot be shown, a panel asks the player to check the connection.
//
// The minute is paid only for a video asked for in the offer that is open, and only once: answers that come
// with no such request (a second answer for one video, a late one after the player left the offer, a reward
// for a video some other button showed) change nothing, and a video closed early brings no answer at all.
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/weak.hpp"

namespace {
constexpr const char* kWho = "GameController";

/// The ad manager answers in a later frame, maybe after a scene change: reach the controller weakly, not by pointer.
std::function<void()> answer(GameController& c, const char* method) {
    return [controller = rw::Weak<GameController>(&c), method] {
        if (GameController* now = controller.get()) now->call(method);
    };
}
}  // namespace

void GameController::describeOffer(rw::TypeBuilder<GameController>& t) {
    t.method("WatchVideo", &GameController::WatchVideo).method("WatchVideo_yes", &GameController::WatchVideo_yes)
        .method("WatchVideo_No", &GameController::WatchVideo_No)
        .method("RewardSuccessfull", &GameController::RewardSuccessfull)
        .method("RewardFailed", &GameController::RewardFailed)
        .method("Ok_CheckInternet", &GameController::Ok_CheckInternet)
        .method("ok_RewardedPannel", &GameController::ok_RewardedPannel)
        .method("onControlls", &GameController::onControlls);
    for (const char* ref : {"CheckInternet", "PermissionForAd", "youAreRewarded"}) t.needsRef(ref);
}

void GameController::WatchVideo() {
    PlayServices::playSound(SoundsLocation::Pause);
    setActive(CheckInternet, false, "CheckInternet");
    PlayButtonSound();
    hideControls();
    setActive(timer, false, "timer");
    GameManager::Instance().b_IsDialogOpened = true;
    hidePauseButton();
    setActive(cambtn, false, "cambtn");
    setActive(PermissionForAd, true, "PermissionForAd");
    engine().time().timeScale = 0;
    m_rewardPending = false;
}

void GameController::WatchVideo_yes() {
    if (PlayServices::networkReachable(engine())) {
        if (PlayServices::showRewardedAd(answer(*this, "RewardSuccessfull"), answer(*this, "RewardFailed")))
            m_rewardPending = true;
    } else {
        setActive(CheckInternet, true, "CheckInternet");
        setActive(PermissionForAd, false, "PermissionForAd");
    }
    PlayServices::playSound(SoundsLocation::ButtonSound);
}

void GameController::WatchVideo_No() {
    onControlls();
    setActive(PermissionForAd, false, "PermissionForAd");
    setActive(CheckInternet, false, "CheckInternet");
    engine().time().timeScale = 1;
    PlayServices::playSound(SoundsLocation::ButtonSound);
    PlayServices::playSound(SoundsLocation::Resume);
}

void GameController::RewardSuccessfull() {
    if (!m_rewardPending) {
        rw::log::info("{}: a reward with no video asked for in an open offer; no minute added", kWho);
        return;
    }
    m_rewardPending = false;
    setActive(PermissionForAd, false, "PermissionForAd");
    AdReward();
}

void GameController::AdReward() {
    GameManager::Instance().f_Munites += 1;
    setActive(youAreRewarded, true, "youAreRewarded");
    IsRewardedBtn = false;
    setActive(PermissionForAd, false, "PermissionForAd");
}

void GameController::RewardFailed() {
    // A failure is the answer to a request of the open offer too; another one outside it changes nothing.
    if (!m_rewardPending) return;
    setActive(CheckInternet, true, "CheckInternet");
    engine().time().timeScale = 1;
}

void GameController::Ok_CheckInternet() {
    onControlls();
    setActive(CheckInternet, false, "CheckInternet");
    engine().time().timeScale = 1;
    PlayServices::playSound(SoundsLocation::Resume);
    PlayServices::playSound(SoundsLocation::ButtonSound);
}

void GameController::ok_RewardedPannel() {
    onControlls();
    engine().time().timeScale = 1;
    setActive(youAreRewarded, false, "youAreRewarded");
    PlayServices::playSound(SoundsLocation::Resume);
    PlayServices::playSound(SoundsLocation::ButtonSound);
}

void GameController::onControlls() {
    // Every way back to play closes the offer: no answer counts after it.
    m_rewardPending = false;
    PlayButtonSound();
    setActive(timer, true, "timer");
    GameManager::Instance().b_IsDialogOpened = false;
    camController();
    showPauseButton();
    // The offer put the camera button away with the pause button; both come back with play.
    setActive(cambtn, true, "cambtn");
}
