/*
 * Gives the idle components their field and method registration and the little they do: one
 * animator flag cleared at start, one counter stepped by a key.
 */
#include "game/missions/idle_components.hpp"

#include "platform/core/engine.hpp"
#include "platform/input/input_state.hpp"

void Testscript::describe(rw::TypeBuilder<Testscript>& t) {
    t.field("counter", &Testscript::counter);
    t.method("animation", &Testscript::animation);
}

void Testscript::start() {
    anim = gameObject().getComponent<rw::Animator>();
    if (rw::Animator* animator = anim.get()) animator->setBool("Runing", false);
}

void CamManager::describe(rw::TypeBuilder<CamManager>& t) {
    t.field("dist", &CamManager::dist).field("cameraChangeCount", &CamManager::cameraChangeCount)
        .field("target", &CamManager::target);
}

void CamManager::update() {
    const rw::InputState* input = engine().service<rw::InputState>();
    // Wraps round with kCameras at 3: a press at 2 gives (2 + 1) % 3 = 0.
    if (input && input->keyPressed(rw::Key::C)) cameraChangeCount = (cameraChangeCount + 1) % kCameras;
}
