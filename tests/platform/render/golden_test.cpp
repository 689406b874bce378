// Drawing at 160x90 offscreen, against reference pictures: light and shadows, a texture offset, a particle
// burst, an animator switching clips and text. Each also checks the effect itself.
#include "gl_fixture.hpp"

#include "platform/render/animator.hpp"
#include "platform/render/gl/shader_program.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"
#include "platform/render/orbit_camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_mesh.hpp"

namespace rw::test {
namespace {

// Adds nothing to GlFixture; it gives the picture tests a suite name of their own, so that a test
// filter can select them.
class Golden : public GlFixture {};

// One scene is drawn three times with a single light setting changed before each new picture, so
// every brightness difference has one cause.
TEST_F(Golden, LitSceneWithShadows) {
    mesh("plane", {"#9ab37a"}, Vec3(0), Vec3(3));
    mesh("cube", {"paint_red"}, {-1, 1, 0}, Vec3(2));
    mesh("sphere", {"paint_blue"}, {2, 1, 1}, Vec3(2));
    DirectionalLight* light = sun({40, -100, 0});
    camera({1, 5, -7}, {0.5f, 0.5f, 1.5f});
    const auto lit = draw();
    expectMatchesGolden(lit, "lit_shadows");
    light->shadows = false;
    const auto unshadowed = draw();
    EXPECT_LT(meanBrightness(lit), meanBrightness(unshadowed) - 1.5) << "shadows darken the ground";
    // Shadows stay off here, so the drop of at least 10 levels against the unshadowed picture
    // comes from the intensity alone.
    light->intensity = 0.2f;
    EXPECT_LT(meanBrightness(draw()), meanBrightness(unshadowed) - 10) << "the sun lights the scene";
}

TEST_F(Golden, CamerasDrawOnlyTheLayersOfTheirMask) {
    mesh("plane", {"#9ab37a"}, Vec3(0), Vec3(3));
    MeshRenderer* marker = mesh("cube", {"paint_red"}, {0, 1, 0}, Vec3(2));
    marker->gameObject().setLayer(5);
    sun({40, -100, 0});
    Camera* main = camera({1, 5, -7}, {0.5f, 0.5f, 1.5f});
    const auto both = draw();
    // The plane and the cube, one instance each.
    EXPECT_EQ(m_renderer->stats().instances, 2);
    // a later camera that only clears depth and draws no layer (a HUD's) leaves the picture as it was
    Camera* hud = camera({0, 50, 0}, {0, 0, 0});
    hud->depth = 1;
    hud->clear = CameraClear::Depth;
    hud->cullingMask = 0;
    const auto withHud = draw();
    // Compared byte for byte rather than with the tolerance of the reference pictures, because the
    // extra camera must not touch a single pixel.
    EXPECT_EQ(withHud, both);
    // Clears bit 5 and keeps all the others, so the cube on layer 5 disappears while the plane is
    // still drawn.
    main->cullingMask = ~(1 << 5);
    const auto withoutMarker = draw();
    EXPECT_EQ(m_renderer->stats().instances, 1) << "layer 5 is masked out";
    EXPECT_NE(withoutMarker, both);
}

TEST_F(Golden, TextureOffsetMovesTheSurface) {
    // the checker has 8 squares per repeat: 1/16 is half a square (the pattern inverts), 1/4 two squares
    MeshRenderer* floor = mesh("plane", {"checker"}, Vec3(0));
    floor->material(0)->gloss = 0;
    // The eye sits slightly off the vertical, since a view exactly along the up axis would leave
    // the roll of the look rotation undefined.
    camera({0, 6, -0.01f}, {0, 0, 0}, 40);
    sun({90, 0, 0}, false);
    const auto base = draw();
    floor->material(0)->textureOffset = {0.25f, 0};
    const auto whole = draw();
    floor->material(0)->textureOffset = {1.f / 16, 0};
    const auto half = draw();
    expectMatchesGolden(half, "texture_offset");
    int same = 0, inverted = 0;
    for (size_t i = 0; i < base.size(); i += 4) {
        // Only the red channel is compared. A difference under 24 passes as the same, which leaves
        // room for filtering, while a swapped square must differ by more than 60; values between
        // count for neither.
        same += std::abs(int(base[i]) - int(whole[i])) < 24;
        inverted += std::abs(int(base[i]) - int(half[i])) > 60;
    }
    const int pixels = kWidth * kHeight;
    // Of the 160 * 90 = 14400 pixels, more than 12960 must match here and more than 7200 must be
    // swapped below.
    EXPECT_GT(same, pixels * 9 / 10) << "a whole number of squares looks the same";
    EXPECT_GT(inverted, pixels / 2) << "half a square swaps the colours";
}

TEST_F(Golden, ParticleBurst) {
    Camera* cam = camera({0, 1.5f, -5}, {0, 1.5f, 0});
    cam->clear = CameraClear::Color;
    cam->clearColor = {0, 0, 0, 1};
    World& w = engine.world();
    w.beginBatch();
    GameObject& o = w.create("pp");
    o.setLocalPosition({0, 1, 0});
    auto* p = o.addComponent<ParticleSystem>();
    // With no steady rate the burst is the only source of particles, so their number can be
    // checked exactly.
    p->rate = 0;
    p->burst = 60;
    p->speed = 5;
    p->spread = 60;
    p->gravity = -2;
    p->drag = 0.5f;
    p->lifetime = 3;
    p->size = 0.5f;
    p->color = {1, 0.8f, 0.5f, 1};
    p->endColor = {1, 0.8f, 0.5f, 0.5f};
    w.endBatch();
    // Ten frames of 1/30 s are a third of a second, well inside the 3 s lifetime, so all 60
    // particles are still there when they are counted.
    const auto burst = draw(10, 1.f / 30);
    expectMatchesGolden(burst, "particle_burst");
    EXPECT_EQ(p->particles().size(), 60u);
    p->clear();
    // The burst has already fired and the rate is zero, so the frame drawn here adds no new
    // particles and leaves the black background.
    EXPECT_LT(meanBrightness(draw()), 1.0) << "nothing left after clear";
    EXPECT_GT(meanBrightness(burst), 8.0);
}

// The pose in each picture follows from the number of frames and their length, so changing either
// one calls for new reference pictures. Both clips are also compared with each other, because a
// reference alone would not show that the pose changed.
TEST_F(Golden, AnimatorSwitchesClips) {
    World& w = engine.world();
    w.beginBatch();
    GameObject* worker = spawnModel(w, "worker", nullptr);
    worker->setLocalEulerAngles({0, 90, 0});  // side on, so the limbs swing across the picture
    auto* an = worker->addComponent<Animator>();
    an->states = {"worker_run: Run", "worker_walk: Walk", "worker_idle"};
    w.endBatch();
    camera({0, 1.1f, -3.2f}, {0, 0.9f, 0}, 45);
    sun({40, -30, 0});
    an->setBool("Walk", true);
    const auto walking = draw(8, 1.f / 30);  // a quarter of the walk: limbs at their widest
    EXPECT_EQ(an->currentClip(), "worker_walk");
    expectMatchesGolden(walking, "animator_walk");
    // Walk stays set; the run state wins because it is listed before the walk state.
    an->setBool("Run", true);
    const auto running = draw(5, 1.f / 30);
    EXPECT_EQ(an->currentClip(), "worker_run");
    expectMatchesGolden(running, "animator_run");
    int changed = 0;
    for (size_t i = 0; i < walking.size(); i += 4) changed += std::abs(int(walking[i]) - int(running[i])) > 40;
    EXPECT_GT(changed, 40) << "the run pose differs from the walk pose";
}

TEST_F(Golden, TextInTheSceneAndOnTheScreen) {
    camera({0, 1, -6}, {0, 1, 0}, 40);
    sun({40, 0, 0}, false);
    World& w = engine.world();
    auto* t = w.create("label").addComponent<TextMesh>();
    t->gameObject().setLocalPosition({0, 1.4f, 0});
    t->text = "Road 42";
    t->size = 1.2f;
    t->color = {1, 0.85f, 0.1f, 1};
    t->outline = 0.1f;
    Overlay2D overlay;
    installTextMeasure(overlay);
    Image2D picture;
    picture.id = 77;
    picture.width = picture.height = 2;
    // Four RGBA texels: red and green in the first row, blue and white in the second.
    picture.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    DrawList2D& hud = overlay.layer(10);
    hud.quad({{8, 60}, {80, 86}, {0.1f, 0.1f, 0.1f, 0.8f}});
    // The quad takes the picture by address, so the picture has to outlive the draw call below.
    hud.quad({{120, 4}, {156, 40}, {1, 1, 1, 1}, &picture});
    Text2D caption;
    caption.utf8 = "Übung 1";
    caption.anchor = {44, 64};
    caption.pixelSize = 16;
    caption.align = TextAlign::Center;
    caption.outline = 1.5f;
    hud.text(caption);
    overlay.layer(-5).quad({{0, 0}, {160, 12}, {0, 0, 0.5f, 1}});  // a lower layer, drawn first
    const auto px = draw(1, 1.f / 30, &overlay);
    expectMatchesGolden(px, "text");
    EXPECT_TRUE(overlay.layers().empty()) << "the renderer empties the overlay";
    EXPECT_GT(overlay.measureText("Übung 1", 16), 40.f);
    // the picture's top-left texel is red, drawn into the quad's top-left corner
    const size_t at = size_t((8 * kWidth + 126) * 4);
    // The quad spans x 120 to 156 and y 4 to 40, so each texel covers 18 by 18 pixels. The sample
    // at (126, 8) lies well inside the first one, away from the blend between texels.
    EXPECT_GT(px[at], 200);
    EXPECT_LT(px[at + 1], 60);
}

// Compiling needs a live GL context, hence the fixture. The vertex shader is valid and the
// fragment shader uses the undeclared name "nope", so the error must name the fragment stage.
TEST_F(GlFixture, AShaderThatFailsIsAOneLineErrorNamingIt) {
    const char* vs = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* bad = "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(nope); }\n";
    const auto built = gl::ShaderProgram::build("broken", vs, bad);
    EXPECT_FALSE(built);
    const std::string& error = built.error();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("shader 'broken': fragment stage: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The quad covers the left half of the picture, x 0 to 80. Of the two samples in row 45, x = 10
// must be pure red and x = 150 must not be.
TEST_F(GlFixture, WithoutACameraOnlyTheOverlayIsDrawn) {
    Overlay2D overlay;
    overlay.layer(0).quad({{0, 0}, {80, 90}, {1, 0, 0, 1}});
    const auto px = draw(1, 1.f / 30, &overlay);
    EXPECT_EQ(m_renderer->stats().cameras, 0);
    EXPECT_EQ(px[size_t((45 * kWidth + 10) * 4)], 255);
    EXPECT_LT(px[size_t((45 * kWidth + 150) * 4)], 100);
}

TEST_F(GlFixture, ALevelOfPropsDrawsInFewCalls) {
    World& w = engine.world();
    spawnModel(w, "terrain", nullptr);
    const char* props[] = {"cone", "rock", "barrier", "tree", "road_piece"};
    // Cycling through five models gives 60 of each, mixed in creation order, so few batches are
    // possible only if the renderer groups equal props itself. They stand 4 apart on a grid from x
    // -40 to 36 and z -30 to 26.
    for (int i = 0; i < 300; ++i) {
        GameObject* p = spawnModel(w, props[i % 5], nullptr);
        p->setLocalPosition({float(i % 20) * 4 - 40, 0, float(i / 20) * 4 - 30});
    }
    GameObject& cam = w.create("cam");
    cam.setPosition({0, 20, -50});
    cam.setRotation(lookRotation(Vec3(0, -20, 50)));
    cam.addComponent<Camera>();
    w.create("sun").addComponent<DirectionalLight>();
    draw();
    const RenderStats& s = m_renderer->stats();
    EXPECT_GE(s.instances, 300);
    EXPECT_LE(s.batches, 20);
    EXPECT_LE(s.drawCalls, s.batches + 8) << "a colour draw per batch, a shadow draw per kind of prop, the sky";
    // The camera stands at z = -50 and the nearest row at z = -30, so looking down -z puts the
    // whole grid behind it.
    cam.setRotation(lookRotation(Vec3(0, 0, -1)));  // turned away from the field
    draw();
    EXPECT_LT(m_renderer->stats().instances, 10) << "what the camera cannot see is not drawn";
}

}  // namespace
}  // namespace rw::test
