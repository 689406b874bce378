#pragma once
// The fail zone: a solid collider whose first contact in a level with an object tagged "Hadler" (the mission
// vehicles) opens the game-over dialog. The one-shot arm `hadlercollided` is set again at every level start.
#include "platform/core/component.hpp"

class gameover : public rw::Component {
    RW_COMPONENT(gameover)
public:
    static void describe(rw::TypeBuilder<gameover>& t);

    void onCollisionEnter(const rw::Contact& contact) override;
};
