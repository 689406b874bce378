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
        std::string error;
        pump = SdlInputPump::create(error);
        ASSERT_NE(pump, nullptr) << error;
    }
    void frame() {
        in.beginFrame();
        pump->poll(in, pixelScale);
    }
};

}  // namespace rw::test
