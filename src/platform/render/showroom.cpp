/*
 * Builds a demonstration scene in code, from the ground up to the camera. One helper creates an
 * object with a model at a position and heading, another gives it a looping part of the show by
 * attaching a clip, and the builder chains the two or hangs further components on the returned
 * object. All creation happens between beginBatch and endBatch, so a new early return must not
 * skip the closing call.
 */
#include "platform/render/showroom.hpp"

#include "platform/render/animation.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model_instance.hpp"
#include "platform/render/orbit_camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/uv_scroll.hpp"

namespace rw {

namespace {
// With a parent, `pos` and `yaw` are relative to it. The returned reference lets callers attach
// more components; yaw is in degrees about the y axis.
GameObject& place(World& w, const std::string& name, const std::string& model, Vec3 pos, float yaw,
                  GameObject* parent = nullptr) {
    GameObject& o = w.create(name, parent);
    o.setLocalPosition(pos);
    o.setLocalEulerAngles({0, yaw, 0});
    o.addComponent<ModelInstance>()->model = model;
    return o;
}

// The clip is both listed and selected, so the object has exactly one clip to play.
void animate(GameObject& o, const std::string& clip) {
    auto* a = o.addComponent<Animation>();
    a->clips = {clip};
    a->clip = clip;
}
}  // namespace

void buildShowroom(World& w) {
    w.beginBatch();
    GameObject& ground = place(w, "Terrain", "terrain", Vec3(0), 0);
    for (const char* strip : {"Rectangle001", "Rectangle003"}) {
        // declared here so the scroller sits on the model's own track surfaces
        w.create(strip, &ground).addComponent<UvScroll>()->speed = {0, 0.4f};
    }

    GameObject& drill = place(w, "Model_Trucks_Flatbed", "drill_truck", {0, 0, 0}, -35);
    animate(drill, "drill_truck_work");
    // As a child of the truck, the dust source takes its offset in the truck's own frame and
    // follows its -35 degree heading.
    GameObject& dust = w.create("pp", &drill);
    dust.setLocalPosition({0, 0.1f, -6.9f});
    auto* ps = dust.addComponent<ParticleSystem>();
    ps->rate = 40;
    ps->burst = 20;

    animate(place(w, "Model_Trucks_Flatbed 3", "road_truck", {-10, 0, -3}, -20), "road_truck_tip");
    animate(place(w, "Model_Trucks_Flatbed 3 (1)", "mixer_truck", {10, 0, -2}, -40), "mixer_drum_spin");
    place(w, "Model_Cars_SUV 1", "suv", {-4.5f, 0, 8}, -60);
    animate(place(w, "Excavator", "excavator", {-8, 0, -14}, 160), "excavator_swing");
    animate(place(w, "Crane", "crane", {14, 0, -18}, 200), "crane_swing");

    GameObject& worker = place(w, "Worker", "worker", {4.5f, 0, 7}, 20);
    auto* an = worker.addComponent<Animator>();
    // The first two entries carry a name after a colon and the last has none. The flag set below
    // matches the second entry; Run is left unset.
    an->states = {"worker_run: Run", "worker_walk: Walk", "worker_idle"};
    an->setBool("Walk", true);

    // Cones run from x = -4.5 to -4.5 + 1.8 * 5 = 4.5, and the barriers below stand at -13, -10.9
    // and -8.8.
    for (int i = 0; i < 6; ++i) place(w, "Cone", "cone", {-4.5f + 1.8f * float(i), 0, 9.5f}, 0);
    for (int i = 0; i < 3; ++i) place(w, "Barrier", "barrier", {-13.f + 2.1f * float(i), 0, 7}, 10);
    place(w, "Rock", "rock_large", {-3.5f, 0, -9}, 30);
    place(w, "Rock", "rock", {2.5f, 0, -10}, 80);
    place(w, "Rock", "rock_small", {1.2f, 0, -8}, 0);
    place(w, "Road", "road_piece", {-9, 0, -26}, 0);
    place(w, "Road", "road_piece", {-9, 0, -36}, 0);
    place(w, "Slab", "road_slab", {-15, 0, -6}, 10);
    const Vec3 trees[] = {{-24, 0, -10}, {-20, 0, -30}, {22, 0, -6}, {26, 0, -28}, {-28, 0, 12}, {30, 0, 14}, {-6, 0, -40}};
    // Even indices get "tree" and odd ones "pine", so the seven positions hold four and three.
    // Turning each by 40 degrees more than the last keeps copies from looking alike.
    for (size_t i = 0; i < std::size(trees); ++i) place(w, "Tree", i % 2 ? "pine" : "tree", trees[i], float(i) * 40);
    place(w, "Arrow", "arrow_down", {4, 7.5f, -5.5f}, 0);

    GameObject& sign = w.create("Sign");
    sign.setLocalPosition({0, 9.5f, -22});
    sign.setLocalEulerAngles({0, 180, 0});
    auto* board = sign.addComponent<MeshRenderer>();
    board->mesh = "cube";
    board->materials = {"paint_blue"};
    sign.setLocalScale({23, 2.6f, 0.3f});
    // The caption is a separate object, not a child of the sign, whose 23 x 2.6 x 0.3 scale would
    // stretch the letters. Its half turn makes it readable to a camera looking towards -z, and it
    // sits 0.3 nearer that camera than the board's centre.
    GameObject& caption = w.create("Caption");
    caption.setLocalPosition({0, 9.5f, -21.7f});
    caption.setLocalEulerAngles({0, 180, 0});
    auto* text = caption.addComponent<TextMesh>();
    text->text = "ROADWRIGHT SHOWROOM";
    text->size = 1.6f;
    text->bold = true;
    text->outline = 0.08f;

    GameObject& sun = w.create("Sun");
    sun.setLocalEulerAngles({50, -150, 0});
    sun.addComponent<DirectionalLight>();
    w.create("Environment").addComponent<Environment>();

    GameObject& cam = w.create("Main Camera");
    cam.addComponent<Camera>()->fov = 50;
    auto* orbit = cam.addComponent<OrbitCamera>();
    orbit->target = {0, 2, 0};
    orbit->distance = 30;
    orbit->yaw = 200;
    orbit->pitch = 15;
    orbit->autoRotate = 3;
    // This is the orbit component's own method, not the helper above; it is called after the
    // target, distance and angles have been set.
    orbit->place();
    w.endBatch();
}

}  // namespace rw
