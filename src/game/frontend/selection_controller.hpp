#pragma once
// Level selection with buttons of the UI toolkit: the levels up to one past the highest completed
// ("LevelsUnlocked") are open, picking one highlights it and arms Next, and Next starts the play scene
// through the loading screen. The back button and the back key return to the previous scene.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

namespace rw {
class UiButton;
}

class SelectionController : public rw::Component {
    RW_COMPONENT(SelectionController)

public:
    static void describe(rw::TypeBuilder<SelectionController>& t);

    static constexpr const char* levelsUnlockedKey = "LevelsUnlocked";
    static constexpr int kPlayScene = 2;
    static constexpr float kTimeToLoad = 2;

    rw::ObjectRef levelsRect;                          ///< the panel of the level grid
    rw::ObjectRef LevelContainer;                      ///< its children are the level buttons, level 1 first
    std::vector<rw::Weak<rw::UiButton>> LevelButtons;  ///< filled at the first frame
    std::vector<rw::ObjectRef> highlighterImg;         ///< entry n-1 highlights level n
    rw::ObjectRef Next;                                ///< a UiButton with a ScaleBtnEffect that runs while armed
    bool LevelBtnClicked = false;
    bool loadingIsActive = false;

    void start() override;
    void update() override;

    void levelSetting(int levelNum);
    void NextSceneBtn();
    void BackSceneBtn();
    void OnBtnClick();
    void LevelBtnArray();
    void LevelsUnlocking();
    void NextBtnIntractable();
    void highlighterOn(int num);

    /// How many buttons open for a stored "LevelsUnlocked" with `buttons` level buttons: one past the
    /// highest level completed, at least level 1 and at most every button.
    static int openButtonCount(int levelsUnlocked, int buttons);
};
