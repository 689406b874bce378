#pragma once
// The real SDL input pump over SDL's own event queue, polled a frame at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/sdl_input_pump.hpp"

namespace rw::test {

struct PumpFixture : ::testing::Test {
    std::unique_ptr<SdlInputPump> pump;
    InputState in;
    Vec2 pixelScale{1, 1};

    void SetUp() override {
        auto created = SdlInputPump::create();
        ASSERT_TRUE(created) << created.error();
        pump = std::move(*created);
    }
    void frame() {
        in.beginFrame();
        pump->poll(in, pixelScale);
    }
};

}  // namespace rw::test
