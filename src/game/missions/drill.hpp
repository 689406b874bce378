#pragma once
// Level 1's drilling mission: four points in a row on the drilling truck "Model_Trucks_Flatbed", reached
// through the trigger zones tagged "1" to "4". At each point the truck is held in place and the drilling controls
// come up; once the arm is raised (`up`) and the drill switched on (`drilldown`) a 15 s drilling runs, and after
// it the truck is moved on to the next point; the fourth drilling completes the level.
//
// It reacts on every physics step of every trigger contact of the truck, enabled or not: the platform delivers
// contacts to disabled components too, so its HUD step runs from the level start on. Enabling it (the mission-zone
// handler does at "Collider1") gates nothing; the truck's pose and the stage value `b` do.
#include <string>

#include "game/missions/drilling_hud.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class drill : public rw::Component {
    RW_COMPONENT(drill)
public:
    static void describe(rw::TypeBuilder<drill>& t);

    /// A drilling point: its zone's tag, where the truck is held, where the close-up camera stands for it
    /// (none at the first point: the camera keeps the place the scene gives it) and the pile that grows there.
    struct Point {
        const char* tag;
        rw::Vec3 position, euler;
        bool placesCamera;
        rw::Vec3 cameraPosition;
        const char* grown;
    };
    static const Point kPoints[4];
    /// The zone object removed when the n-th drilling (0-based) starts, which frees the truck from that point.
    static const char* const kZoneRemoved[4];
    static constexpr float kDrillingSeconds = 15;

    rw::ObjectRef camer;                        ///< the close-up camera
    rw::ObjectRef arrow, arrow1, arrow2, arrow3;  ///< guidance over the points, shown one after another
    rw::ObjectRef box, box2;                    ///< revealed after the first and the third drilling
    bool check = false;   ///< a drilling ended; cleared again at once
    bool chek1 = false;   ///< the current point is set up
    bool check2 = false;  ///< scene option: the arm step shows the arm arrow again at point "1"
    bool check3 = false;
    bool chek4 = false;   ///< the camera of "Camera" has been switched off
    bool check5 = false;
    int i = 0;            ///< drillings done, 0 to 4
    float speed1 = 0;

    void onTriggerEnter(const rw::Contact& contact) override { contactStep(contact); }
    void onTriggerStay(const rw::Contact& contact) override { contactStep(contact); }

    void wait() {}
    void arrows() {}
    rw::Routine DialogTimer();

private:
    void contactStep(const rw::Contact& contact);
    /// The set-ups on arrival at point "1", at point "2", and at points "3" and "4".
    void setUpFirst();
    void setUpSecond(const Point& point);
    void setUpLater(const Point& point);
    /// What every set-up does: the drilling buttons up, the tracks stopped, the close-up on, the arm arrow shown.
    void drillingControls();
    void placeCamera(const Point& point);
    void startDrilling(const Point& point);
    /// After a drilling, by the count of drillings done: the guidance, the stage value and the level's end.
    void afterDrilling();
    void moveOn();

    DrillingHud m_hud;
    rw::FoundByName m_swingButton{"left"};
};
