#pragma once
// The player's vehicle's mission-zone handler: it sits beside the vehicle controller and hears the vehicle enter
// trigger zones. Every zone tagged "MissionCollider" is looked up by its name and the current level in one
// table; the matching row switches the level to its next stage (freezes or places the mission vehicle, arms the
// next stage's component and buttons, swaps the level's object groups) or completes the level.
#include <string>
#include <vector>

#include "platform/core/component.hpp"

class MissionZoneHandler : public rw::Component {
    RW_COMPONENT(MissionZoneHandler)
public:
    static void describe(rw::TypeBuilder<MissionZoneHandler>& t);

    /// One stage change: the zone's name, the level it belongs to and what it does.
    struct Row {
        const char* zone;
        int level;
        void (MissionZoneHandler::*run)();
    };
    static const std::vector<Row>& rows();
    /// The row for that zone in that level; null when the zone does nothing there.
    static const Row* rowFor(const std::string& zone, int level);

    void onTriggerEnter(const rw::Contact& contact) override;

    /// Level 3, 2 s after "Collider3": the loading point and its marker appear.
    void wait();

private:
    void collider1();
    void collider2();
    void collider3();
    void collider31();
    void collider4();
    void collider5();
    void collider6();
    void collider7();
    void collider8();
    /// What the rows of levels 4 to 8 share: the level's vehicle frozen, the level complete, its group gone.
    void finishLevel(const char* vehicle, int level);

    /// The guidance arrow's target is reached. The arrow handler exists only once a vehicle was chosen; the
    /// stage change goes on without it.
    static void arrowOn();
    void resume();
};
