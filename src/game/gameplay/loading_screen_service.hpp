#pragma once

/// The current scene's loading screen as the play scene reaches it: the front end's `Loading` provides itself
/// as this engine service when it starts, so the play scene leaves through it without building on the front end.
class LoadingScreenService {
public:
    virtual ~LoadingScreenService() = default;
    /// Shows the loading panel, then loads scene `SceneNum` once `TimeToLoad` more seconds have passed.
    virtual void LoadingScreen(int SceneNum, float TimeToLoad) = 0;
};
