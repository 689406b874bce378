#pragma once
#include <memory>
#include <optional>

#include "platform/core/engine_system.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/ray_hit.hpp"

namespace rw {

class Engine;

namespace detail {
class PhysicsScene;
}

/// The physics of the running scene, stepped on the engine's fixed step. Each fixed step is cut into equal
/// sub-steps no longer than maxSubstep(), so the same inputs always give the same motion. After the step the
/// dynamic bodies' objects take their new poses and the contacts are delivered: trigger and collision
/// enter/stay/exit, once per step for each touching pair, on both objects, to every component there
/// (enabled or not). A pair that ends because a collider, body or object leaves the world gets its exit at
/// the next delivery. Collisions are reported only where a dynamic body takes part; trigger overlaps
/// wherever a body (dynamic or kinematic) takes part.
///
/// Add one to the engine: `engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));`
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The engine's physics, or null (reported once) when the app added none.
    static PhysicsWorld* of(Engine& engine);

    void fixedStep(const Time& time) override;

    void setGravity(Vec3 metresPerSecondSquared);
    Vec3 gravity() const;
    /// 0.03 s unless set: the game's whole step at once. Vehicles keep their wheels' own 0.015 s steps, so they
    /// drive as they did on two sub-steps at two thirds of the cost.
    void setMaxSubstep(float seconds);
    float maxSubstep() const;
    /// Layers are the objects' layer numbers, 0 to 31; every layer meets every layer until told otherwise.
    void setLayersCollide(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    /// The first collider along the ray, within maxDistance. Queries see the poses of the last step; call
    /// syncTransforms() first to see objects moved since.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, const RayQuery& query = {});
    std::optional<RayHit> raycastDown(Vec3 origin, float maxDistance, const RayQuery& query = {}) {
        return raycast(origin, Vec3(0, -1, 0), maxDistance, query);
    }
    /// Sweeps an upright capsule (full height, caps included) from one point to another.
    std::optional<RayHit> capsuleCast(Vec3 from, Vec3 to, float radius, float height, const RayQuery& query = {});
    /// Builds what was added and pushes moved transforms into the world now rather than at the next step.
    void syncTransforms();

    /// Touching pairs known after the last step.
    size_t contactPairCount() const;

    detail::PhysicsScene& scene() { return *m_scene; }

private:
    std::unique_ptr<detail::PhysicsScene> m_scene;
};

}  // namespace rw
