/*
 * Turns a collider's description and its object's scale into a Bullet shape, bundled with the
 * memory that shape points into. buildShape makes the scale absolute, refuses zero or non-finite
 * factors, then picks by kind; meshes and terrain go to helpers that fill the same BuiltShape. The
 * scale is worked into the shape itself, so a result fits only the scale it was built for.
 */
#include "platform/physics/detail/shape_builder.hpp"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/bullet_math.hpp"

namespace rw::detail {

namespace {

// The finite check is there for infinity, which would pass v > 0; NaN fails both tests.
bool positive(float v) { return std::isfinite(v) && v > 0; }

std::string vec(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// Scale across an axis-aligned round shape: the larger of the two sideways factors keeps it round.
float sideScale(Vec3 scale, int axis) {
    // Modulo 3 yields the two other axes: for axis 1 they are 2 and 0, so scale (2, 5, 3) gives 3
    // and the 5 is left to the height.
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    return std::max(scale[a], scale[b]);
}

// `cylinder` is the length between the centres of the two caps, as Bullet counts it, not the full
// height.
std::unique_ptr<btCollisionShape> capsule(int axis, float radius, float cylinder) {
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> cylinder(int axis, float radius, float halfHeight) {
    btVector3 half(radius, radius, radius);
    // Bullet wants half extents, so the half height replaces the radius along the axis: axis 1,
    // radius 2 and half height 5 give (2, 5, 2).
    half[axis] = halfHeight;
    switch (axis) {
        case 0: return std::make_unique<btCylinderShapeX>(half);
        case 2: return std::make_unique<btCylinderShapeZ>(half);
        default: return std::make_unique<btCylinderShape>(half);
    }
}

Status buildMesh(const ShapeDesc& desc, Vec3 scale, bool onBody, BuiltShape& out) {
    const TriangleMesh* mesh = desc.mesh.get();
    if (!mesh || mesh->indices.size() < 3) return Failure{"mesh has no triangles"};
    if (mesh->indices.size() % 3 != 0)
        return Failure{fmt::format("mesh has {} indices, not a multiple of 3", mesh->indices.size())};
    // The code below, and Bullet for a static mesh, look vertices up by these indices, so one past
    // the end would read foreign memory.
    for (uint32_t i : mesh->indices)
        if (i >= mesh->vertices.size())
            return Failure{fmt::format("mesh index {} is past its {} vertices", i, mesh->vertices.size())};
    for (Vec3 v : mesh->vertices)
        if (!finite(v)) return Failure{"mesh has a vertex that is not a finite number"};
    // Bullet's triangle mesh shape is for static geometry only, so whatever moves gets a hull.
    // Points are taken through the indices, which keeps vertices that no triangle uses from
    // widening it.
    if (desc.convex || onBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (uint32_t i : mesh->indices) hull->addPoint(toBt(mesh->vertices[i] * scale), false);
        // The points were added with their bounds update switched off; this computes the bounds
        // once for all of them.
        hull->recalcLocalAabb();
        out.shape = std::move(hull);
        return {};
    }
    out.vertices.reserve(mesh->vertices.size() * 3);
    for (Vec3 v : mesh->vertices) {
        const Vec3 s = v * scale;
        out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
    }
    out.indices.assign(mesh->indices.begin(), mesh->indices.end());
    // Bullet keeps raw pointers into both vectors, so they are filled completely first and must
    // not grow or be freed while the shape lives. Strides are in bytes, one triangle or one vertex
    // each.
    out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        int(out.indices.size() / 3), out.indices.data(), int(3 * sizeof(int)), int(mesh->vertices.size()),
        out.vertices.data(), int(3 * sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
    return {};
}

Status buildTerrain(const ShapeDesc& desc, Vec3 scale, bool onBody, BuiltShape& out) {
    if (onBody) return Failure{"terrain cannot move with a Rigidbody"};
    const HeightfieldData* t = desc.terrain.get();
    if (!t || t->columns < 2 || t->rows < 2)
        return Failure{
            fmt::format("terrain needs at least 2 x 2 samples, has {} x {}", t ? t->columns : 0, t ? t->rows : 0)};
    // Bullet reads columns x rows samples straight from the array, so the count has to match
    // exactly.
    if (t->heights.size() != size_t(t->columns) * size_t(t->rows))
        return Failure{
            fmt::format("terrain has {} heights for {} x {} samples", t->heights.size(), t->columns, t->rows)};
    if (!positive(t->width) || !positive(t->depth))
        return Failure{fmt::format("terrain size {} x {} is not positive", t->width, t->depth)};
    // The lowest and highest samples fix the vertical middle that Bullet centres on: heights from
    // 2 to 10 put it at 6, so at scale 1 the offset below lifts the shape by 6.
    float lo = t->heights.front(), hi = lo;
    for (float h : t->heights) {
        if (!std::isfinite(h)) return Failure{"terrain has a height that is not a finite number"};
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    // Shares ownership of the samples, because the Bullet shape refers to them without copying.
    out.terrain = desc.terrain;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(t->columns, t->rows, out.terrain->heights.data(),
                                                             btScalar(lo), btScalar(hi), 1, false);
    // Bullet spaces samples one unit apart, and n samples have n - 1 gaps: 5 columns over a width
    // of 100 give 25 at scale 1.
    const float dx = t->width / float(t->columns - 1) * scale.x;
    const float dz = t->depth / float(t->rows - 1) * scale.z;
    shape->setLocalScaling(btVector3(dx, scale.y, dz));
    // Bullet centres the grid on its bounding box; the grid's first sample belongs at the origin.
    out.offset.setOrigin(btVector3(t->width * scale.x * 0.5f, (lo + hi) * 0.5f * scale.y, t->depth * scale.z * 0.5f));
    out.shape = std::move(shape);
    return {};
}

}  // namespace

Result<std::unique_ptr<BuiltShape>> buildShape(const ShapeDesc& desc, Vec3 scale, bool onBody) {
    // A mirrored object is built unmirrored: scale (-2, 1, 1) gives the same shape as (2, 1, 1),
    // for meshes and terrain too.
    scale = glm::abs(scale);
    if (!finite(scale) || scale.x <= 0 || scale.y <= 0 || scale.z <= 0)
        return Failure{fmt::format("object scale {} is not positive", vec(scale))};
    auto out = std::make_unique<BuiltShape>();
    switch (desc.kind) {
        case ShapeKind::Box: {
            const Vec3 half = desc.halfExtents;
            if (!positive(half.x) || !positive(half.y) || !positive(half.z))
                return Failure{fmt::format("size {} has a side that is not positive", vec(half * 2.f))};
            out->shape = std::make_unique<btBoxShape>(toBt(half * scale));
            break;
        }
        case ShapeKind::Sphere:
            if (!positive(desc.radius)) return Failure{fmt::format("radius {} is not positive", desc.radius)};
            // A sphere cannot stretch, so the largest factor wins: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            out->shape = std::make_unique<btSphereShape>(desc.radius * std::max({scale.x, scale.y, scale.z}));
            break;
        case ShapeKind::Capsule:
        case ShapeKind::Cylinder: {
            if (!positive(desc.radius) || !positive(desc.height) || desc.axis < 0 || desc.axis > 2)
                return Failure{fmt::format("radius {} and height {} must be positive", desc.radius, desc.height)};
            const float r = desc.radius * sideScale(scale, desc.axis);
            const float h = desc.height * scale[desc.axis];
            // A capsule's height includes its caps: radius 0.5 and height 2 leave a cylinder of 1.
            // When the height is below twice the radius the cylinder is clamped to 0, and the
            // result is a ball taller than asked.
            if (desc.kind == ShapeKind::Capsule)
                out->shape = capsule(desc.axis, r, std::max(0.f, h - 2 * r));
            else
                out->shape = cylinder(desc.axis, r, h * 0.5f);
            break;
        }
        case ShapeKind::Mesh:
            if (const Status built = buildMesh(desc, scale, onBody, *out); !built) return Failure{built.error()};
            break;
        case ShapeKind::Heightfield:
            if (const Status built = buildTerrain(desc, scale, onBody, *out); !built) return Failure{built.error()};
            break;
    }
    return out;
}

}  // namespace rw::detail
