#pragma once
// An offscreen GL context and renderer for drawing tests, and the comparison with reference pictures.
// Without a GL context the tests skip themselves, saying why; a renderer that fails to build is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/orbit_camera.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/render_components.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window.hpp"

namespace rw::test {

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 90;

    void SetUp() override {
        Result<std::unique_ptr<Window>> window = Window::open({"test", kWidth, kHeight, false, false});
        if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << window.error();
        m_window = std::move(*window);
        Result<std::unique_ptr<Renderer>> renderer = Renderer::create();
        ASSERT_TRUE(renderer) << renderer.error();
        m_renderer = std::move(*renderer);
        m_renderer->shadowMapSize = 1024;
        registerRenderComponents(engine.types());
    }
    void TearDown() override {
        m_renderer.reset();
        m_window.reset();
    }

    // A scene to draw: a camera looking at `target`, a sun turned by `euler`, a library mesh.
    Camera* camera(Vec3 pos, Vec3 target, float fov = 50) {
        GameObject& o = engine.world().create("cam");
        o.setPosition(pos);
        o.setRotation(lookRotation(target - pos));
        auto* c = o.addComponent<Camera>();
        c->fov = fov;
        return c;
    }
    DirectionalLight* sun(Vec3 euler, bool shadows = true) {
        GameObject& o = engine.world().create("sun");
        o.setLocalEulerAngles(euler);
        auto* l = o.addComponent<DirectionalLight>();
        l->shadows = shadows;
        l->shadowDistance = 30;
        return l;
    }
    MeshRenderer* mesh(const std::string& meshName, std::vector<std::string> materials, Vec3 pos, Vec3 scale = Vec3(1)) {
        World& w = engine.world();
        w.beginBatch();
        GameObject& o = w.create(meshName);
        o.setLocalPosition(pos);
        o.setLocalScale(scale);
        auto* r = o.addComponent<MeshRenderer>();
        r->mesh = meshName;
        r->materials = std::move(materials);
        w.endBatch();
        return r;
    }

    /// Runs `frames` engine frames of `dt`, drawing each one, and returns the last picture.
    std::vector<uint8_t> draw(int frames = 1, float dt = 1.f / 30, Overlay2D* overlay = nullptr) {
        engine.onRender = [&] { m_renderer->render(engine.world(), kWidth, kHeight, overlay); };
        for (int i = 0; i < frames; ++i) engine.frame(dt);
        engine.onRender = nullptr;
        return m_renderer->readPixels(kWidth, kHeight);
    }

    /// Compares with golden/<name>.png beside the tests. RW_UPDATE_GOLDEN=1 writes the reference instead.
    /// A pixel differs when a channel is off by more than 48; up to 1.5% may differ (driver rounding, AA).
    void expectMatchesGolden(const std::vector<uint8_t>& px, const std::string& name) {
        const std::string golden = std::string(RW_GOLDEN_DIR) + "/" + name + ".png";
        const std::string actual = ::testing::TempDir() + name + ".actual.png";
        const Status written = writePng(actual, kWidth, kHeight, px);
        ASSERT_TRUE(written) << written.error();
        if (std::getenv("RW_UPDATE_GOLDEN")) {
            const Status updated = writePng(golden, kWidth, kHeight, px);
            ASSERT_TRUE(updated) << updated.error();
            return;
        }
        const Result<RgbaImage> read = readPng(golden);
        ASSERT_TRUE(read) << read.error() << " (the picture drawn is " << actual << ")";
        ASSERT_EQ(read->width, kWidth);
        ASSERT_EQ(read->height, kHeight);
        const std::vector<uint8_t>& ref = read->rgba;
        int differing = 0;
        for (size_t i = 0; i < px.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(px[i + c]) - int(ref[i + c])));
            if (worst > 48) ++differing;
        }
        EXPECT_LE(differing, kWidth * kHeight * 15 / 1000) << name << ": " << differing << " pixels differ; drawn: " << actual;
    }

    static double meanBrightness(const std::vector<uint8_t>& px, int x0 = 0, int y0 = 0, int x1 = kWidth, int y1 = kHeight) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = size_t((y * kWidth + x) * 4);
                sum += px[i] + px[i + 1] + px[i + 2];
            }
        return sum / (3.0 * (x1 - x0) * (y1 - y0));
    }

    Engine engine;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace rw::test
