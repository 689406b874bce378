// Shapes of the mesh builder: closed shapes face outwards (the renderer culls back faces), indices stay in
// range and normals are unit length.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/mesh_builder.hpp"

namespace rw {
namespace {

// Runs a table of closed shapes through one winding test, then checks how the builder lays out
// sub-meshes, merges vertices and orients a height field. Each table entry pairs a build function
// with a point inside the finished shape, and the test uses that point to tell outward from
// inward. A new entry needs a point from which every face is seen from behind, or correct
// triangles would be counted as inward.
struct ShapeCase {
    const char* name;
    Vec3 inside;  // a point inside the closed shape
    std::function<void(MeshBuilder&)> build;
};

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, EveryTriangleFacesAwayFromTheInside) {
    MeshBuilder b("shape");
    GetParam().build(b);
    const Mesh m = b.build();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // Asserted before the loops below use the indices to read vertices.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-3f);
    int inward = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.vertices[m.indices[t]].position, c = m.vertices[m.indices[t + 1]].position,
                   d = m.vertices[m.indices[t + 2]].position;
        // The cross product of two edges gives the side the winding faces. Its dot product with
        // the line from the inside point to the triangle's centre is negative when the triangle
        // faces inward.
        const Vec3 n = glm::cross(c - a, d - a);
        // A triangle collapsed to a line or point has no facing, so it is skipped.
        if (glm::length(n) < 1e-9f) continue;
        if (glm::dot(n, (a + c + d) / 3.f - GetParam().inside) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Builder, ClosedShapes,
    ::testing::Values(
        ShapeCase{"box", Vec3(1, 2, 3), [](MeshBuilder& b) { b.box({1, 2, 3}, {2, 1, 4}); }},
        ShapeCase{"bevelled_box", Vec3(0), [](MeshBuilder& b) { b.box({0, 0, 0}, {2, 1, 3}, 0.3f); }},
        ShapeCase{"cylinder_y", Vec3(0), [](MeshBuilder& b) { b.cylinderY({0, 0, 0}, 1, 0.5f, 2, 12); }},
        ShapeCase{"cylinder_x", Vec3(0, 1, 0), [](MeshBuilder& b) { b.cylinderX({0, 1, 0}, 0.5f, 3, 10, false); }},
        ShapeCase{"cylinder_z", Vec3(0), [](MeshBuilder& b) { b.cylinderZ({0, 0, 0}, 0.5f, 3, 10); }},
        ShapeCase{"sphere", Vec3(0), [](MeshBuilder& b) { b.sphere({0, 0, 0}, {1, 2, 1}, 5, 8, true); }},
        ShapeCase{"flat_rock", Vec3(0), [](MeshBuilder& b) { b.sphere({0, 0, 0}, Vec3(1), 4, 7, false, 0.2f, 3); }},
        ShapeCase{"extrusion_cw", Vec3(0, 0.5f, 0.5f),
                  [](MeshBuilder& b) { b.extrudeX({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1, 1); }},
        ShapeCase{"extrusion_ccw", Vec3(0, 0.4f, 0.5f),
                  [](MeshBuilder& b) { b.extrudeX({{0, 0}, {1, 0}, {1.2f, 0.6f}, {0.5f, 1}, {0, 0.8f}}, -1, 1); }},
        ShapeCase{"transformed_box", Vec3(5, 0, 0),
                  [](MeshBuilder& b) {
                      // The box is rotated about its own centre and then moved, so its centre
                      // lands on (5, 0, 0), the inside point of this case.
                      b.push(glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::rotate(Mat4(1), 0.7f, Vec3(1, 1, 0)));
                      b.box({0, 0, 0}, {1, 2, 3});
                      b.pop();
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MeshBuilder, SlotsBecomeSubMeshesInOrderAndSharedVerticesMerge) {
    MeshBuilder b("m");
    // Slot 2 is filled before slot 0 to show that sub-meshes follow the slot number and not the
    // order of building.
    b.slot(2).box({0, 0, 0}, Vec3(1));
    b.slot(0).heightField(4, 4, 4, 4, [](float, float) { return 0.f; }, 1);
    const Mesh m = b.build();
    ASSERT_EQ(m.subMeshes.size(), 3u);
    EXPECT_EQ(m.subMeshes[0].indexCount, 4u * 4u * 6u);
    // Slot 1 was never used but keeps an empty entry, so a slot number still works as a sub-mesh
    // index.
    EXPECT_EQ(m.subMeshes[1].indexCount, 0u);
    EXPECT_EQ(m.subMeshes[2].indexCount, 36u);
    // The box starts at index 96, that is 4 x 4 cells of two triangles; the empty slot takes no
    // room.
    EXPECT_EQ(m.subMeshes[2].firstIndex, m.subMeshes[0].indexCount);
    // a flat grid shares its corner vertices: (4+1)^2 points, plus the box's 24 face corners
    EXPECT_EQ(m.vertices.size(), 25u + 24u);
    EXPECT_EQ(m.boundsMin, Vec3(-2, -0.5f, -2));
    EXPECT_EQ(m.boundsMax, Vec3(2, 0.5f, 2));
}

TEST(MeshBuilder, HeightFieldFacesUp) {
    MeshBuilder b("ground");
    b.heightField(10, 10, 5, 5, [](float x, float z) { return 0.1f * x + 0.05f * z; }, 2);
    const Mesh m = b.build();
    // The slope's normal is along (-0.1, 1, -0.05), whose y is about 0.994 at unit length; a
    // downward normal would be negative.
    for (const Vertex& v : m.vertices) EXPECT_GT(v.normal.y, 0.9f);
}

}  // namespace
}  // namespace rw
