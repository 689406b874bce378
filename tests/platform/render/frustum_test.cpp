#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frustum.hpp"

namespace rw {
namespace {

TEST(Frustum, KeepsWhatTouchesTheViewAndDropsTheRest) {
    // looking down -z from the origin, 90 degrees, near 1, far 100
    const Frustum f(glm::perspective(glm::radians(90.f), 1.f, 1.f, 100.f) * Mat4(1));
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, -10}, 1, true},     {{0, 0, 10}, 1, false},      // in front, behind
        {{0, 0, -150}, 1, false},   {{0, 0, -100.5f}, 1, true},  // past the far plane, just touching it
        {{30, 0, -10}, 1, false},   {{10.5f, 0, -10}, 1, true},  // off to the side, straddling the edge
        {{0, 0, 0.5f}, 2, true},    {{0, -40, -20}, 5, false},   // round the eye past the near plane, below
    };
    for (const Case& c : cases) EXPECT_EQ(f.sees(c.centre, c.radius), c.seen) << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}

TEST(Frustum, BoundingSphereFollowsTheModelMatrix) {
    Vec3 c;
    float r;
    const Mat4 m = glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::scale(Mat4(1), Vec3(2, 1, 1));
    boundingSphere(m, Vec3(-1), Vec3(1), c, r);
    EXPECT_EQ(c, Vec3(5, 0, 0));
    EXPECT_NEAR(r, std::sqrt(3.f) * 2, 1e-5f) << "the largest scale bounds every axis";
}

}  // namespace
}  // namespace rw
