#pragma once
// Plays an input script on the real play scene the way the program does: a frame at a time, the script acting
// on the input state, the 2D screen taking the pointers, then the engine's frame.
#include <string>

#include "../gameplay/play_scene_fixture.hpp"
#include "app/input_script.hpp"
#include "app/state_dump.hpp"
#include "platform/input/input_state.hpp"

namespace missiontest {

struct ScriptPlayer {
    explicit ScriptPlayer(playtest::PlayScene& s) : scene(s) { s.engine.provide(&input); }
    ~ScriptPlayer() { scene.engine.provide<rw::InputState>(nullptr); }

    /// Runs until the script ends or `maxSeconds` of real time have passed; `observe` sees every frame.
    template <class Observe>
    app::InputScript::Status play(app::InputScript& script, double maxSeconds, Observe&& observe) {
        const app::StateQuery state = app::stateQuery(scene.engine);
        for (double t = 0; t < maxSeconds; t += playtest::kFrame) {
            input.beginFrame();
            const app::InputScript::Status st = script.step(scene.engine, input, state);
            if (st != app::InputScript::Status::Running) return st;
            scene.engine.system<rw::Screen2D>()->setInput(app::screenInputOf(input));
            scene.engine.frame(playtest::kFrame);
            observe();
        }
        return app::InputScript::Status::Running;
    }

    playtest::PlayScene& scene;
    rw::InputState input;
};

inline app::InputScript loadScript(const std::string& path) {
    auto script = app::InputScript::load(path);
    if (!script) throw std::runtime_error(script.error());
    return *script;
}

}  // namespace missiontest
