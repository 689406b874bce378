#pragma once
// A small world for one mission component at a time: the engine with the tweening library and physics, the
// component types registered, the game state record fresh at the level asked for, and objects made by hand.
// "GamePlay" carries a gameplay controller that never started, enough to take a level-complete call.
#include <memory>
#include <string>

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/gameplay_components.hpp"
#include "game/missions/mission_components.hpp"
#include "game/state/game_manager.hpp"
#include "physics_fixture.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_components.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/vehicle/vehicle_components.hpp"

namespace missiontest {

struct MissionWorld {
    explicit MissionWorld(int level) {
        GameManager::ResetForTests();
        GameManager::Instance().i_CurrentLevel = level;
        GameController::drilldown = GameController::down1 = GameController::gameover = false;
        rw::registerRenderComponents(engine.types());
        rw::registerPhysicsComponents(engine.types());
        rw::registerVehicleComponents(engine.types());
        rw::registerAudioComponents(engine.types());
        registerGameplayComponents(engine.types());
        registerMissionComponents(engine.types());
        engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
        engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
        engine.time().fixedDeltaTime = 0.03f;
    }
    ~MissionWorld() { engine.world().clear(); }

    rw::World& world() { return engine.world(); }
    rw::GameObject& make(const std::string& name, rw::Vec3 position = rw::Vec3(0), rw::GameObject* parent = nullptr) {
        rw::GameObject& o = world().create(name, parent);
        o.setLocalPosition(position);
        return o;
    }
    GameController& controller() {
        if (!m_controller) {
            m_controller = make("GamePlay").addComponent<GameController>();
            m_controller->setEnabled(false);
        }
        return *m_controller;
    }
    /// A contact as the physics delivers it to `target`, from an object of that name and tag.
    void touch(rw::GameObject& target, const std::string& name, const std::string& tag,
               rw::ContactKind kind = rw::ContactKind::TriggerEnter) {
        rw::Contact c;
        c.otherName = name;
        c.otherTag = tag;
        world().dispatchContact(target.ref(), kind, c);
    }
    void seconds(double s, float dt = 1.f / 60) {
        for (double t = 0; t + 1e-6 < s; t += dt) engine.frame(dt);
    }

    rw::test::LogCapture log;  // the components' lines, and the controller's about what this world lacks
    rw::Engine engine;

private:
    GameController* m_controller = nullptr;
};

}  // namespace missiontest
