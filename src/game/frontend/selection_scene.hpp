#pragma once
// Level selection with sprite tiles "Level1" ... "Level8" that slide into two rows, each with a lock overlay
// driven by the lock flags "LEVEL_2_LOCKED" ... "LEVEL_8_LOCKED". Picking an open tile stores the level; what
// then starts the play scene is the scene's (see TilePickStart).
#include <vector>

#include "platform/core/component.hpp"

namespace rw {
class KeyValueStore;
}

class SelectionScene : public rw::Component {
    RW_COMPONENT(SelectionScene)

public:
    static void describe(rw::TypeBuilder<SelectionScene>& t);

    static constexpr int kLevels = 8;

    std::vector<rw::ObjectRef> locked;  ///< 7 overlays: entry 0 for level 2 ... entry 6 for level 8
    rw::ObjectRef loading;              ///< assigned in the scene; nothing here uses it

    void start() override;

    void LoadNextlevel(int pNum);
    void BackBtnUp();
    void arrowmethod() {}

    /// The lock flag of the level reads true (a stored 1). Levels outside 1..8 count as locked: there is no
    /// such level to play.
    static bool levelLocked(const rw::KeyValueStore& store, int level);
    /// Where tile n (1..8) slides to along x.
    static float tileTargetX(int level);
};
