#pragma once
// What starts the play scene from the tile selection: a tile's press picks its level through the
// SelectionScene on the same object and, when the pick was taken (the level is open), starts the loading
// screen into the play scene. A locked tile does nothing, as the selection itself ignores it.
#include "platform/core/component.hpp"

class TilePickStart : public rw::Component {
    RW_COMPONENT(TilePickStart)

public:
    static void describe(rw::TypeBuilder<TilePickStart>& t);

    int playScene = 2;
    float timeToLoad = 2;

    void Pick(int level);

private:
    bool m_loading = false;
};
