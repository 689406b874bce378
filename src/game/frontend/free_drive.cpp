/*
 * Turns the stored menu choice into one active vehicle, then merges the input service and the
 * on-screen buttons into one DriveCommand for it every frame. start() has to run first: it sets
 * m_chosen, the 1-based choice that update() uses to find the vehicle, and until then m_chosen is
 * 0 and no command is sent. A back press is dealt with before driving and ends that frame's work.
 */
#include "game/frontend/free_drive.hpp"

#include <algorithm>

#include "game/frontend/menu_controller.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/gameplay/game_controls.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/vehicle/chase_camera.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace {
constexpr const char* kWho = "FreeDrive";
constexpr size_t kVehicles = 4;

// Returns a reference, so the fallback is a static local: it is built on first use and outlives
// the call.
const rw::InputBindings& bindingsOf(const rw::Engine& engine) {
    if (const rw::InputBindings* b = engine.service<rw::InputBindings>()) return *b;
    static const rw::InputBindings defaults = gameControls();
    return defaults;
}
}  // namespace

void FreeDrive::describe(rw::TypeBuilder<FreeDrive>& t) {
    t.field("vehicles", &FreeDrive::vehicles)
        .field("chaseCamera", &FreeDrive::chaseCamera)
        .field("throttleButton", &FreeDrive::throttleButton)
        .field("brakeButton", &FreeDrive::brakeButton)
        .field("leftButton", &FreeDrive::leftButton)
        .field("rightButton", &FreeDrive::rightButton)
        .field("menuScene", &FreeDrive::menuScene)
        .method("BackToMenu", &FreeDrive::BackToMenu)
        .needsRef("chaseCamera");
    // Each problem is reported and the check carries on, so one pass lists them all. An unset
    // chaseCamera is passed over here because needsRef names that field.
    t.check([](const FreeDrive& f, rw::ContractReport& report) {
        if (f.vehicles.size() != kVehicles)
            report.breach("vehicles needs 4 entries (choices 1 to 4), it has " + std::to_string(f.vehicles.size()));
        for (size_t i = 0; i < f.vehicles.size(); ++i) {
            const rw::GameObject* v = f.world().get(f.vehicles[i]);
            if (!v)
                report.breach("vehicles[" + std::to_string(i) + "] is not set");
            else if (!v->getComponent<rw::VehicleController>())
                report.breach("vehicles[" + std::to_string(i) + "] '" + v->name() + "' has no VehicleController");
        }
        const rw::GameObject* cam = f.world().get(f.chaseCamera);
        if (cam && !cam->getComponent<rw::ChaseCamera>())
            report.breach("chaseCamera '" + cam->name() + "' has no ChaseCamera");
    });
}

// A stored 3 stays 3; 0, -1 and 5 all give 1.
int FreeDrive::vehicleForChoice(int stored) { return stored >= 1 && stored <= int(kVehicles) ? stored : 1; }

void FreeDrive::start() {
    // The fallback of 1 means a player who has not picked yet gets the first vehicle without the
    // error below.
    const int stored = MenuServices::store(engine()).getInt(MenuController::vehicleKey, 1);
    m_chosen = vehicleForChoice(stored);
    if (m_chosen != stored) rw::log::error("{}: no vehicle {}; the first one drives", kWho, stored);
    rw::GameObject* driven = nullptr;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        rw::GameObject* v = world().get(vehicles[i]);
        if (!v) continue;
        // Indexes count from 0 and choices from 1, so choice 3 is vehicles[2]. The others are
        // switched off here, whatever state the scene gave them.
        v->setActive(int(i) + 1 == m_chosen);
        if (int(i) + 1 == m_chosen) driven = v;
    }
    rw::GameObject* cam = world().get(chaseCamera);
    if (auto* chase = cam ? cam->getComponent<rw::ChaseCamera>() : nullptr; chase && driven) chase->setTarget(driven);
}

// An unset reference, or an object without a SpriteButton, counts as not held; this is what makes
// the on-screen buttons optional.
bool FreeDrive::held(rw::ObjectRef button) const {
    const rw::GameObject* o = world().get(button);
    const auto* b = o ? o->getComponent<rw::SpriteButton>() : nullptr;
    return b && b->held();
}

rw::DriveCommand FreeDrive::command() const {
    rw::DriveCommand c;
    const rw::InputState* input = engine().service<rw::InputState>();
    const rw::InputBindings& bindings = bindingsOf(engine());
    // Takes the larger of the two, not the sum: a half-pressed trigger at 0.5 with the button held
    // gives 1, not 1.5. Without an input service the buttons alone decide.
    auto value = [&](const char* action, rw::ObjectRef button) {
        const float pressed = held(button) ? 1.f : 0.f;
        return input ? std::max(bindings.value(*input, action), pressed) : pressed;
    };
    c.throttle = value("throttle", throttleButton);
    c.brake = value("brake", brakeButton);
    // Positive is right. Both sides fully pressed cancel to 0; right 0.25 against left 1 gives
    // -0.75.
    c.steer = std::clamp(value("steerRight", rightButton) - value("steerLeft", leftButton), -1.f, 1.f);
    // The handbrake has no on-screen button, so the empty reference adds 0.
    c.handbrake = value("handbrake", {});
    return c;
}

void FreeDrive::update() {
    rw::InputState* input = engine().service<rw::InputState>();
    if (input && input->backPressed()) {
        // Used up here: the menu, which asks before quitting while the key is held, must not see it too.
        input->swallowBack();
        BackToMenu();
        return;
    }
    // Guards the index below: m_chosen is 0 before start(), and the list may be shorter than the
    // choice.
    if (m_chosen < 1 || size_t(m_chosen) > vehicles.size()) return;
    rw::GameObject* v = world().get(vehicles[size_t(m_chosen - 1)]);
    if (auto* controller = v ? v->getComponent<rw::VehicleController>() : nullptr) controller->setCommand(command());
}

void FreeDrive::BackToMenu() { engine().scenes().loadScene(menuScene); }
