/*
 * Forwards the engine's fixed step and the public physics calls to a PhysicsScene, which it
 * creates on the engine's world and owns. Little is decided here: the lookup reports a missing
 * system, and the two queries turn the scene's bool and out parameter into an optional.
 */
#include "platform/physics/physics_world.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/detail/physics_scene.hpp"

namespace rw {

PhysicsWorld::PhysicsWorld(Engine& engine) : m_scene(std::make_unique<detail::PhysicsScene>(engine.world())) {}

// Defined here because the header only forward-declares PhysicsScene, and unique_ptr needs the
// full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::of(Engine& engine) {
    PhysicsWorld* w = engine.system<PhysicsWorld>();
    struct MissingReport {
        bool told = false;
    };
    bool& told = engine.local<MissingReport>().told;  // once per engine, each of which may lack one
    if (!w && !told) {
        told = true;
        log::error("physics: the engine has no PhysicsWorld system; colliders and bodies do nothing");
    }
    return w;
}

void PhysicsWorld::fixedStep(const Time& time) { m_scene->step(time.deltaTime); }

void PhysicsWorld::setGravity(Vec3 g) { m_scene->setGravity(g); }
Vec3 PhysicsWorld::gravity() const { return m_scene->gravity(); }
void PhysicsWorld::setMaxSubstep(float seconds) { m_scene->setMaxSubstep(seconds); }
float PhysicsWorld::maxSubstep() const { return m_scene->maxSubstep(); }
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) { m_scene->setLayersCollide(a, b, collide); }
bool PhysicsWorld::layersCollide(int a, int b) const { return m_scene->layersCollide(a, b); }
void PhysicsWorld::syncTransforms() { m_scene->sync(); }
size_t PhysicsWorld::contactPairCount() const { return m_scene->contactPairCount(); }

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, const RayQuery& query) {
    const float len = glm::length(direction);
    // Written as negations so that NaN is refused too; a zero direction would otherwise divide by
    // zero below.
    if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
    RayHit hit;
    // Only the way the direction points counts: (0, -2, 0) with maxDistance 10 ends 10 below the
    // origin, not 20.
    if (!m_scene->raycast(origin, origin + direction / len * maxDistance, query, hit)) return std::nullopt;
    return hit;
}

std::optional<RayHit> PhysicsWorld::capsuleCast(Vec3 from, Vec3 to, float radius, float height,
                                                const RayQuery& query) {
    RayHit hit;
    if (!m_scene->capsuleCast(from, to, radius, height, query, hit)) return std::nullopt;
    return hit;
}

}  // namespace rw
