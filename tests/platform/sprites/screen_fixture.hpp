/*
 * Sets up an engine with the overlay, sprite library and screen system that the sprite tests
 * share, and feeds it input one frame at a time. A test creates objects, calls frame() or tap(),
 * then reads the drawn quads and texts back from the overlay or the handler calls from the
 * recorder. Reading comes before the next frame, which clears the overlay.
 */
#pragma once
// A world with the 2D screen system, an overlay the test reads back, and a tiny sprite library, so tests
// draw and press without rasterising the game's art. Handlers land in a Recorder component.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw::test {

/// Handler target: every call is written down as text.
class Recorder : public Component {
    RW_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    void a() { calls.push_back("a"); }
    void b() { calls.push_back("b"); }
    void press() { calls.push_back("press"); }
    void release() { calls.push_back("release"); }
    void level(int n) { calls.push_back("level " + std::to_string(n)); }
    // Keeps four characters of the six-decimal text: 0.25 becomes "0.250000" and then "0.25".
    void volume(float v) { calls.push_back("volume " + std::to_string(v).substr(0, 4)); }

    // Bindings look handlers up by these names, so a new handler must be registered here before a
    // test can bind it.
    static void describe(TypeBuilder<Recorder>& t) {
        t.method("a", &Recorder::a).method("b", &Recorder::b).method("press", &Recorder::press);
        t.method("release", &Recorder::release).method("level", &Recorder::level).method("volume", &Recorder::volume);
    }
};

// Builds a collection of plain white rectangles at 100 points per unit. The border for nine-slice
// drawing goes only to sprites whose name starts with "panel"; rfind from position 0 can match
// nowhere but at the start.
inline SpriteCollection picture(const std::string& name, std::vector<std::pair<std::string, Vec2>> sprites,
                                Vec4 border = Vec4(0)) {
    SpriteCollection c(name, 100);
    for (auto& [n, size] : sprites) {
        VectorPicture p(size);
        p.rect({0, 0}, size, 0, Fill::solid({1, 1, 1, 1}));
        c.add(n, p, n.rfind("panel", 0) == 0 ? border : Vec4(0));
    }
    return c;
}

struct ScreenFixture {
    Engine engine;
    Overlay2D overlay;
    SpriteLibrary library;
    Screen2D* screen = nullptr;

    explicit ScreenFixture(Vec2 size = {1280, 720}) {
        // The engine is given addresses of this fixture's own members, so they must stay in place
        // while it runs.
        engine.provide(&overlay);
        engine.provide(&library);
        library.add(picture("test", {{"box", {100, 100}}, {"wide", {200, 100}}, {"panel", {60, 60}},
                                     {"1", {50, 50}}, {"2", {60, 40}}, {"3", {40, 60}}},
                            {20, 20, 20, 20}));
        std::vector<std::pair<std::string, Vec2>> markers = {{"pin", {20, 20}}};
        // One picture for each pointer direction, pointer_0 to pointer_15.
        for (int d = 0; d < 16; ++d) markers.push_back({"pointer_" + std::to_string(d), {10, 10}});
        library.add(picture("markers", markers));
        library.add(picture("joystick", {{"base", {40, 40}}, {"knob", {20, 20}}}));
        library.add(picture("ui", {{"button", {40, 20}}, {"panel", {60, 60}}, {"on", {20, 20}}, {"off", {20, 20}}},
                            {10, 10, 10, 10}));
        screen = &engine.addSystem(std::make_unique<Screen2D>(engine));
        screen->setScreenSize(size);
    }

    /// One frame with this input; afterwards the overlay holds exactly this frame's drawing.
    void frame(ScreenInput input = {}) {
        overlay.clear();
        screen->setInput(std::move(input));
        engine.frame(1.f / 60);
    }
    // Frames that use the same id describe the same finger, so a drag has to keep it.
    static ScreenInput pointer(Vec2 at, bool pressed, bool released, int id = 0) {
        ScreenInput in;
        in.pointers.push_back({id, at, pressed, released});
        return in;
    }
    /// Draw once, then press and release at the point in the next frame.
    void tap(Vec2 at) {
        frame();
        frame(pointer(at, true, true));
    }

    GameObject& object(const std::string& name, GameObject* parent = nullptr, Vec3 at = Vec3(0)) {
        GameObject& o = engine.world().create(name, parent);
        o.setLocalPosition(at);
        return o;
    }
    /// A 100-pixel box of the test collection with a button whose release calls `onRelease` on the recorder.
    SpriteButton& boxButton(const std::string& name, const std::string& onRelease, Vec3 at = Vec3(0),
                            GameObject* parent = nullptr) {
        GameObject& o = object(name, parent, at);
        auto* s = o.addComponent<Sprite>();
        s->collection = "test";
        s->sprite = "box";
        auto* b = o.addComponent<SpriteButton>();
        b->onRelease = onRelease;
        b->onReleaseTarget = recorder().gameObject().ref();
        return *b;
    }
    // Created on first use and then shared, so the handlers of all box buttons write into one
    // list, in the order they ran.
    Recorder& recorder() {
        if (!m_recorder) m_recorder = object("Recorder").addComponent<Recorder>();
        return *m_recorder;
    }
    // Returns null when nothing has made a layer of this order. The pointer leads into the
    // overlay, so use it before the next frame.
    const DrawList2D* layer(int order) const {
        for (auto& l : const_cast<Overlay2D&>(overlay).layers())
            if (l.order == order) return &l;
        return nullptr;
    }
    // Copies the quads in drawing order, so the result stays usable after later frames. A layer
    // that does not exist gives an empty list.
    std::vector<Quad2D> quads(int order) const {
        std::vector<Quad2D> out;
        if (const DrawList2D* l = layer(order))
            for (const auto& i : l->items)
                if (i.kind == DrawItem2D::Kind::Quad) out.push_back(i.quad);
        return out;
    }
    std::vector<Text2D> texts(int order) const {
        std::vector<Text2D> out;
        if (const DrawList2D* l = layer(order))
            for (const auto& i : l->items)
                if (i.kind == DrawItem2D::Kind::Text) out.push_back(i.text);
        return out;
    }

private:
    Recorder* m_recorder = nullptr;
};

}  // namespace rw::test
