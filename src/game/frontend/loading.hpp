#pragma once
#include <string>

#include "game/gameplay/loading_screen_service.hpp"
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

/// The loading screen through which a scene starts the play scene, restarts it or returns to the menu: it
/// shows its panel, asks for an interstitial 2 s later, waits `TimeToLoad` more seconds (game time) and then
/// loads the scene, its bar following the load. Leaving the play scene, it first closes the play scene's
/// dialogs. Provides itself as the engine's LoadingScreenService while it is the current one.
class Loading : public rw::Component, public LoadingScreenService {
    RW_COMPONENT(Loading)

public:
    static void describe(rw::TypeBuilder<Loading>& t);

    rw::ObjectRef LoadingObj;    ///< the panel, activated when loading starts
    rw::ObjectRef LoadingTitile; ///< the title image (a UiImage)
    std::string LoadingAd;       ///< "collection/name" of the title shown when the network is reachable
    rw::ObjectRef LoadingBar;    ///< a UiRect stretched across its parent as the scene loads
    /// The loading screen of the current scene; the last one to start wins.
    static rw::Weak<Loading> instance;

    void start() override;
    void update() override;
    void onDestroy() override;

    void LoadingScreen(int SceneNum, float TimeToLoad) override;
    void SetLoadingText();
    rw::Routine LoadingWait(int SceneNum, float TimeToLoad);

private:
    void closePlaySceneDialogs();
    void showProgress(float progress);
    /// The bar fills over the wait before the load as well, so the player sees it move from the start; the
    /// load itself fills the rest.
    static constexpr float kWaitShare = 0.7f;
    double m_waitStart = 0;
    double m_waitLength = 0;  ///< 0 while no wait runs
};
