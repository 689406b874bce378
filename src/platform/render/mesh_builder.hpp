#pragma once
// Builds low-poly meshes from a few shapes: boxes, extruded profiles, lathed profiles and height fields.
// Every shape goes to the current material slot, takes the current vertex colour and is placed by the
// current transform, so a model generator reads like a list of parts.
#include <functional>
#include <string>
#include <vector>

#include "platform/render/mesh.hpp"

namespace rw {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name);

    /// Following shapes are drawn with material slot `s` of the mesh renderer.
    MeshBuilder& slot(int s);
    /// Following shapes get this vertex colour (multiplied by the material colour).
    MeshBuilder& color(Vec3 c);
    /// Transform stack for following shapes.
    MeshBuilder& push(const Mat4& m);
    MeshBuilder& pop();

    /// Axis-aligned box (before the transform); `bevel` > 0 chamfers the vertical edges.
    void box(Vec3 center, Vec3 size, float bevel = 0);
    /// A convex profile in the (z, y) plane, extruded along x from x0 to x1; both ends capped.
    void extrudeX(const std::vector<Vec2>& profileZY, float x0, float x1);
    /// A profile of (radius, y) points turned about the y axis. Smooth shading around the axis when `smooth`.
    void lathe(const std::vector<Vec2>& profileRY, int segments, bool smooth = true);
    /// Closed cylinder (or cone frustum) along y, centred at `center`.
    void cylinderY(Vec3 center, float radiusBottom, float radiusTop, float height, int segments, bool smooth = true);
    /// The same along x and along z (wheels, drums, pipes).
    void cylinderX(Vec3 center, float radius, float length, int segments, bool smooth = true);
    void cylinderZ(Vec3 center, float radius, float length, int segments, bool smooth = true);
    /// Low-poly ball with `rings` >= 2 and `segments` >= 3; `jitter` displaces vertices for rocks (seeded).
    void sphere(Vec3 center, Vec3 radii, int rings, int segments, bool smooth, float jitter = 0, uint32_t seed = 1);
    /// Smooth-shaded height field over x in [-w/2, w/2], z in [-d/2, d/2]; uv in world units / uvScale;
    /// `colorAt(x, y, z)` tints each grid point.
    void heightField(float width, float depth, int cellsX, int cellsZ, const std::function<float(float, float)>& height,
                     float uvScale, const std::function<Vec3(float, float, float)>& colorAt = {});
    /// Flat quad a-b-c-d (counter-clockwise seen from the front) with uvs per corner.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uva = {0, 0}, Vec2 uvb = {1, 0}, Vec2 uvc = {1, 1}, Vec2 uvd = {0, 1});
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uva = {0, 0}, Vec2 uvb = {1, 0}, Vec2 uvc = {0, 1});

    Mesh build();

private:
    void addVertex(Vec3 p, Vec3 n, Vec2 uv);
    std::vector<std::vector<Vertex>> m_slots;  ///< triangle-list vertices per material slot
    /// A placement and the matrix that turns normals with it, worked out once per push.
    struct Frame {
        Mat4 place{1};
        glm::mat3 normals{1};
    };
    std::vector<Frame> m_stack{Frame{}};
    int m_slot = 0;
    Vec3 m_color{1};
    std::string m_name;
};

}  // namespace rw
