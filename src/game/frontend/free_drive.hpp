#pragma once
// Free driving on the track the free-drive menu opens: the vehicle picked there ("Metrobuss", 1 to 4) is the
// one on the track, the chase camera follows it, the keys, a gamepad and the on-screen pedals drive it, and
// the back key or the menu button returns to the menu.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/vehicle/drive_command.hpp"

class FreeDrive : public rw::Component {
    RW_COMPONENT(FreeDrive)

public:
    static void describe(rw::TypeBuilder<FreeDrive>& t);

    std::vector<rw::ObjectRef> vehicles;  ///< 4: the vehicle of each choice, each with a VehicleController
    rw::ObjectRef chaseCamera;            ///< an object with a ChaseCamera
    rw::ObjectRef throttleButton;         ///< optional on-screen pedals and steering (SpriteButtons)
    rw::ObjectRef brakeButton;
    rw::ObjectRef leftButton;
    rw::ObjectRef rightButton;
    int menuScene = 0;

    void start() override;
    void update() override;
    void BackToMenu();

    /// The vehicle to drive for a stored choice: 1 to 4 as stored, anything else the first.
    static int vehicleForChoice(int stored);
    /// The player's command this frame from the input service and the on-screen buttons.
    rw::DriveCommand command() const;
    int chosen() const { return m_chosen; }

private:
    bool held(rw::ObjectRef button) const;
    int m_chosen = 0;
};
