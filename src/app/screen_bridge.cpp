/*
 * Splits each frame's input between the ad overlays and the 2D screen. A back press and the
 * pointers are offered to the ads before the screen's input is built, and the claims on pointers
 * last across frames, so a drag that began on an ad stays hidden until its release. The scene
 * camera is picked from a cached list and sent on as a projection.
 */
#include "app/screen_bridge.hpp"

#include "app/input_script.hpp"

#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/camera.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace app {

namespace {

// Later tests overwrite earlier ones: left and right pressed in the same frame give moveX 1, up
// and down give moveY 1.
rw::NavigationInput navigationOf(const rw::InputState& in) {
    rw::NavigationInput nav;
    if (in.keyPressed(rw::Key::Left) || in.padPressed(rw::PadButton::DPadLeft)) nav.moveX = -1;
    if (in.keyPressed(rw::Key::Right) || in.padPressed(rw::PadButton::DPadRight)) nav.moveX = 1;
    if (in.keyPressed(rw::Key::Up) || in.padPressed(rw::PadButton::DPadUp)) nav.moveY = -1;
    if (in.keyPressed(rw::Key::Down) || in.padPressed(rw::PadButton::DPadDown)) nav.moveY = 1;
    nav.submit = in.keyPressed(rw::Key::Return) || in.padPressed(rw::PadButton::A);
    return nav;
}

}  // namespace

const rw::Camera* ScreenBridge::sceneCamera(const rw::World& world) {
    // The world's address is compared as well as its version, since two worlds may carry the same
    // number. The refs are used below without a null check, so the list must be rebuilt before it
    // is read.
    if (m_world != &world || m_version != world.structureVersion()) {
        m_cameraObjects.clear();
        world.forEachObject([&](const rw::GameObject& o) {
            if (o.activeInHierarchy() && o.getComponent<rw::Camera>()) m_cameraObjects.push_back(o.ref());
        });
        m_world = &world;
        m_version = world.structureVersion();
    }
    // The first scene camera that draws (lowest depth among enabled cameras that draw some layer).
    const rw::Camera* best = nullptr;
    for (rw::ObjectRef ref : m_cameraObjects) {
        const auto* cam = world.get(ref)->getComponent<rw::Camera>();
        // Read afresh each call, not cached. The comparison is strict, so of depths 0, -1, -1 the
        // second camera wins and a tie goes to the earlier one.
        if (cam->enabled() && cam->cullingMask != 0 && (!best || cam->depth < best->depth)) best = cam;
    }
    return best;
}

void ScreenBridge::feed(rw::Engine& engine, rw::InputState& input) {
    const rw::Vec2 size(float(input.screenWidth), float(input.screenHeight));
    rw::SandboxAds* ads = engine.system<rw::SandboxAds>();
    if (ads) {
        ads->setScreenSize(size);
        if (ads->capturesInput() && input.backPressed()) {
            ads->pressClose();
            input.swallowBack();
        }
    }
    rw::ScreenInput screenInput;
    for (const rw::PointerSample& p : screenInputOf(input).pointers) {
        if (p.pressed && ads && ads->pointerPressed(p.position)) m_takenByAds.insert(p.id);
        if (m_takenByAds.count(p.id)) {
            // The releasing sample is dropped too; only the id's next press can reach the game.
            if (p.released) m_takenByAds.erase(p.id);
            continue;
        }
        screenInput.pointers.push_back(p);
    }
    // Keys and pad buttons have no position to test against an ad, so navigation is withheld whole
    // while one captures input.
    if (!ads || !ads->capturesInput()) screenInput.navigation = navigationOf(input);

    rw::Screen2D* screen = engine.system<rw::Screen2D>();
    if (!screen) return;
    // A press on one of the game's own views of a native ad is that ad's click.
    if (ads && !screen->pointers().onPress)
        screen->pointers().onPress = [ads](rw::ObjectRef view) { ads->nativeViewTapped(view); };
    screen->setScreenSize(size);
    screen->setInput(std::move(screenInput));
    if (const rw::Device* device = engine.service<rw::Device>())
        screen->pointers().setMultiTouch(device->multiTouchEnabled());
    rw::ScreenProjection projection;
    // The height check keeps the aspect ratio from dividing by zero. With no camera a default
    // projection is still set, replacing last frame's.
    if (const rw::Camera* cam = sceneCamera(engine.world()); cam && size.y > 0) {
        projection.viewProjection = cam->projectionMatrix(size.x / size.y) * cam->viewMatrix();
        projection.viewport = size;
    }
    screen->setSceneProjection(projection);
}

}  // namespace app
