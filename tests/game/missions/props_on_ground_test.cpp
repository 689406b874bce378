// What stands in each level's world stands on its ground: trees, cones, barriers, rocks, road slabs and road
// stretches (those still to be laid too), neither hovering over it nor sunk into it. The ground is the physics
// ground under a prop, or where that is the play scene's invisible ground, the terrain drawn over it. The landmark
// labels stand a few metres over it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../gameplay/play_scene_fixture.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/model_instance.hpp"
#include "platform/render/models/model_set.hpp"

namespace {

const std::set<std::string> kStanding = {"cone", "pine", "tree", "barrier", "road_slab", "road_piece",
                                         "rock", "rock_large", "rock_small"};

/// Carried by a vehicle or a trailer: its ground is the load bed, not the site's.
bool carried(const rw::GameObject& o) {
    for (const rw::GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<rw::Rigidbody>()) return true;
    return false;
}

/// The prop's lowest point in the world, from its drawn meshes' bounds.
float lowestPoint(const rw::GameObject& o) {
    float lowest = 1e9f;
    auto visit = [&](const rw::GameObject& g, auto& self) -> void {
        if (const auto* r = g.getComponent<rw::MeshRenderer>(); r && r->resolvedMesh()) {
            const rw::Mesh& m = *r->resolvedMesh();
            const rw::Mat4 world = g.worldMatrix();
            for (int c = 0; c < 8; ++c) {
                const rw::Vec3 corner{c & 1 ? m.boundsMax.x : m.boundsMin.x, c & 2 ? m.boundsMax.y : m.boundsMin.y,
                                      c & 4 ? m.boundsMax.z : m.boundsMin.z};
                lowest = std::min(lowest, rw::Vec3(world * rw::Vec4(corner, 1)).y);
            }
        }
        for (rw::ObjectRef ref : g.children())
            if (const rw::GameObject* child = g.world().get(ref)) self(*child, self);
    };
    visit(o, visit);
    return lowest;
}

TEST(PropsOnGround, EveryLevelsPropsStandOnTheGround) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        playtest::PlayScene s({level});
        rw::World& w = s.engine.world();
        const rw::GameObject& terrain = s.object("Terrain");
        // The props of the level's own groups that wait to be shown (road still to be laid, loads still to be set
        // down) are shown for the check: each is nothing but its model.
        std::vector<rw::GameObject*> props;
        w.forEachObject([&](rw::GameObject& o) {
            const auto* model = o.getComponent<rw::ModelInstance>();
            if (!model || !kStanding.count(model->model) || carried(o) || o.pendingDestroy()) return;
            if (o.lossyScale().y < 0.1f) return;  // grown in play, from nothing
            const rw::GameObject* root = &o;
            while (root->parent()) root = root->parent();
            if (!root->activeInHierarchy()) return;
            props.push_back(&o);
        });
        for (rw::GameObject* o : props)
            if (!o->activeInHierarchy() && o->components().size() <= 2) {  // the model (and the mesh it draws)
                for (rw::GameObject* p = o; p && !p->activeSelf(); p = p->parent()) p->setActive(true);
            }
        s.frames(1);
        auto* physics = s.engine.system<rw::PhysicsWorld>();
        physics->syncTransforms();
        // The ground under a point: the physics ground, or where that is the play scene's invisible ground, the
        // terrain drawn over it.
        auto groundUnder = [&](const rw::GameObject& o) {
            const rw::Vec3 at = o.position();
            float ground = -1e9f;
            bool onTerrain = false;
            rw::RayQuery query;
            query.ignore = o.ref();
            // Through the vehicles standing over a prop (on a pad, say) to the ground under them.
            rw::Vec3 from = at + rw::Vec3(0, 30, 0);
            for (int tries = 0; tries < 4; ++tries) {
                const auto hit = physics->raycastDown(from, from.y - at.y + 30, query);
                if (!hit) break;
                const rw::GameObject* by = w.get(hit->object);
                if (!by || !by->getComponent<rw::Rigidbody>()) {
                    ground = hit->point.y;
                    onTerrain = by && by->name() == "Ground";
                    break;
                }
                from = hit->point - rw::Vec3(0, 0.01f, 0);
            }
            const rw::Vec3 local = at - terrain.position();
            // The terrain's outermost cells (7.5 m, of its 300 m) meet the drilling site's own ground, which the
            // tree line there stands on in front of the terrain's cut edge.
            if (onTerrain && std::abs(local.x) < 142.5f && std::abs(local.z) < 142.5f)
                ground = terrain.position().y + rw::models::terrainHeight(local.x, local.z);
            return ground;
        };
        int checked = 0;
        for (const rw::GameObject* o : props) {
            if (!o->activeInHierarchy()) continue;
            const rw::Vec3 at = o->position();
            const float ground = groundUnder(*o);
            const float base = lowestPoint(*o);
            EXPECT_LT(base - ground, 0.08f) << o->name() << " hovers at " << at.x << ", " << at.z;
            EXPECT_GT(base - ground, -0.8f) << o->name() << " is sunk at " << at.x << ", " << at.z << " by " << ground - base;
            ++checked;
        }
        EXPECT_GT(checked, 20);

        // The country's names stand like signs, a few metres over the ground under them, not in the sky.
        for (int n = 1; n <= 7; ++n) {
            const rw::GameObject& label = s.object("tag" + std::to_string(n));
            const float over = label.position().y - groundUnder(label);
            EXPECT_GT(over, 2.f) << label.name();
            EXPECT_LT(over, 4.f) << label.name();
        }
    }
}

}  // namespace
