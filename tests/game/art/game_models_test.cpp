// The game's generated models: the parts the game finds by name, geometry that sits on the ground, moving parts
// that move the way their actions are named, the same bits on every run, and a model built from a scene.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "game/art/models/game_models.hpp"
#include "platform/render/model.hpp"
#include "platform/render/model_instance.hpp"
#include "platform/render/models/model_set.hpp"
#include "support/game_art.hpp"

namespace rw {
namespace {

struct Box {
    Vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
};

// World-space bounds of every mesh under `o` (vertex by vertex, so rotations count exactly).
void bounds(const GameObject& o, Box& b) {
    if (auto* r = o.getComponent<MeshRenderer>(); r && r->resolvedMesh()) {
        const Mat4 m = o.worldMatrix();
        for (const Vertex& v : r->resolvedMesh()->vertices) {
            const Vec3 p = Vec3(m * Vec4(v.position, 1));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    for (ObjectRef c : o.children())
        if (GameObject* child = o.world().get(c)) bounds(*child, b);
}

Box boundsOf(const GameObject& o) {
    Box b;
    bounds(o, b);
    return b;
}

size_t largestSlot(const Mesh& m) {
    size_t best = 0;
    float bestArea = -1;
    for (size_t s = 0; s < m.subMeshes.size(); ++s) {
        float area = 0;
        const SubMesh& sub = m.subMeshes[s];
        for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; i += 3) {
            const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                       c = m.vertices[m.indices[i + 2]].position;
            area += glm::length(glm::cross(b - a, c - a)) * 0.5f;
        }
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    return best;
}

struct PartCase {
    const char* model;
    std::vector<const char*> parts;  // paths from the model's root
};

class ModelParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(ModelParts, SpawnsTheNamedPartsWithResolvedMeshesAndAMaterialPerSubMesh) {
    Engine engine;
    rw::test::useGameArt(engine);
    GameObject* root = spawnModel(engine.world(), GetParam().model, nullptr, "Vehicle");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Vehicle");
    for (const char* path : GetParam().parts) EXPECT_NE(root->findChild(path), nullptr) << GetParam().model << ": " << path;
    // every renderer under the model names a real mesh and one material per sub-mesh
    std::vector<GameObject*> stack{root};
    int renderers = 0;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (auto* r = o->getComponent<MeshRenderer>()) {
            ++renderers;
            EXPECT_TRUE(r->problems().empty()) << o->name();
            ASSERT_NE(r->resolvedMesh(), nullptr) << o->name();
            // a sub-mesh without a material of its own would silently take the last one's look
            EXPECT_GE(r->materialCount(), r->resolvedMesh()->subMeshes.size()) << o->name();
        }
        for (ObjectRef c : o->children()) stack.push_back(engine.world().get(c));
    }
    EXPECT_GT(renderers, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ModelParts,
    ::testing::Values(
        PartCase{"drill_truck", {"machine", "machine/Drill", "machine/Drill/drill", "cutt", "wheel_fl", "wheel_fr",
                                 "wheel_rl", "wheel_rr", "wheel_rl2", "wheel_rr2"}},
        PartCase{"road_truck", {"truckbody1", "wheel_fl", "wheel_rr"}},
        PartCase{"mixer_truck", {"Mixer", "Mixer/MixerDrum", "wheel_fl", "wheel_rr"}},
        PartCase{"suv", {"Car_Body", "wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"}},
        PartCase{"hatchback", {"carMesh001", "wheel_fl", "wheel_rr"}},
        PartCase{"excavator", {"Excavator", "Excavator/boom", "Excavator/boom/stick", "Excavator/boom/stick/bucket"}},
        PartCase{"crane", {"crane_top", "crane_top/crane_boom", "crane_top/crane_boom/crane_hook"}},
        PartCase{"worker", {"torso", "torso/head", "torso/arm_l", "torso/arm_r", "torso/leg_l", "torso/leg_r"}},
        PartCase{"terrain", {"Rectangle001", "Rectangle003"}}, PartCase{"rock", {}}, PartCase{"rock_large", {}},
        PartCase{"rock_small", {}}, PartCase{"road_piece", {}}, PartCase{"road_slab", {}}, PartCase{"cone", {}},
        PartCase{"barrier", {}}, PartCase{"tree", {}}, PartCase{"pine", {}}, PartCase{"arrow", {}},
        PartCase{"arrow_down", {}}),
    [](const auto& param) { return std::string(param.param.model); });

TEST(ModelLibrary, EveryListedModelExistsAndUnknownNamesGiveNothing) {
    Engine engine;
    rw::test::useGameArt(engine);
    for (const std::string& name : modelNames(engine)) EXPECT_NE(findModel(engine, name), nullptr) << name;
    EXPECT_EQ(findModel(engine, "dril_truck"), nullptr);
    EXPECT_EQ(spawnModel(engine.world(), "dril_truck", nullptr), nullptr);
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST(ModelLibrary, TheRecolouredBodiesHaveTheMaterialSlotsTheGameWrites) {
    // the vehicle choice paints material 0 of "carMesh001" and material 8 of "Car_Body"
    Engine engine;
    rw::test::useGameArt(engine);
    GameObject* suv = spawnModel(engine.world(), "suv", nullptr);
    GameObject* car = spawnModel(engine.world(), "hatchback", nullptr);
    auto* body = suv->findChild("Car_Body")->getComponent<MeshRenderer>();
    auto* mesh001 = car->findChild("carMesh001")->getComponent<MeshRenderer>();
    ASSERT_GE(body->materialCount(), 9u);
    ASSERT_GE(mesh001->materialCount(), 1u);
    EXPECT_EQ(body->material(8)->name.rfind("paint", 0), 0u) << body->material(8)->name;
    EXPECT_EQ(mesh001->material(0)->name.rfind("paint", 0), 0u);
    // the paint covers more of the body than any other slot, so the chosen colour shows
    EXPECT_EQ(largestSlot(*body->resolvedMesh()), 8u);
    EXPECT_EQ(largestSlot(*mesh001->resolvedMesh()), 0u);
}

TEST(ModelLibrary, WheelsRestUnturnedWithTheirHubsOutwards) {
    // a vehicle controller sets wheel rotations outright (steer, spin): no side may rely on a rest angle
    Engine engine;
    rw::test::useGameArt(engine);
    GameObject* truck = spawnModel(engine.world(), "drill_truck", nullptr);
    for (const char* name : {"wheel_fl", "wheel_fr", "wheel_rl2", "wheel_rr2"}) {
        GameObject* w = truck->findChild(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->localRotation(), Quat(1, 0, 0, 0)) << name;
        const bool left = w->localPosition().x < 0;
        const Box b = boundsOf(*w);
        // the hub cap stands proud of the tyre on the outer face
        const float outer = left ? w->position().x - b.min.x : b.max.x - w->position().x;
        const float inner = left ? b.max.x - w->position().x : w->position().x - b.min.x;
        EXPECT_GT(outer, inner) << name;
    }
}

TEST(ModelLibrary, VehiclesStandOnTheGround) {
    for (const char* name : {"drill_truck", "road_truck", "mixer_truck", "suv", "hatchback", "excavator", "crane", "worker"}) {
        Engine engine;
        rw::test::useGameArt(engine);
        const Box b = boundsOf(*spawnModel(engine.world(), name, nullptr));
        EXPECT_NEAR(b.min.y, 0.f, 0.05f) << name;
        EXPECT_GT(b.max.y, 1.2f) << name;
    }
}

// A moving part turned from one angle to another: which way its far end must go.
struct MotionCase {
    const char* model;
    const char* part;
    float axisX;     // rotation about local x, degrees: from
    float toX;       // to
    bool endRises;   // the part's top must rise (else its bottom must sink)
};

class PartMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(PartMotion, TheGamesAnglesMoveThePartTheWayTheActionIsNamed) {
    const MotionCase& c = GetParam();
    Engine engine;
    rw::test::useGameArt(engine);
    GameObject* root = spawnModel(engine.world(), c.model, nullptr);
    GameObject* part = root->findChild(c.part);
    ASSERT_NE(part, nullptr);
    EXPECT_NEAR(part->localEulerAngles().x, std::fmod(c.axisX + 360.f, 360.f), 0.01f) << "rest angle";
    const Box before = boundsOf(*part);
    part->setLocalEulerAngles({c.toX, 0, 0});
    const Box after = boundsOf(*part);
    if (c.endRises) {
        EXPECT_GT(after.max.y, before.max.y + 0.3f);
    } else {
        EXPECT_LT(after.min.y, before.min.y - 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, PartMotion,
                         ::testing::Values(MotionCase{"drill_truck", "machine", -10, 12, true},     // raise the arm
                                           MotionCase{"drill_truck", "cutt", -40, 30, false},       // lower the cutter
                                           MotionCase{"road_truck", "truckbody1", -90, -120, true},  // tip the body
                                           MotionCase{"drill_truck", "machine/Drill", 10, -15, false}));  // lower the head

TEST(ModelLibrary, GenerationIsDeterministic) {
    // two independent generations give the same bits, part by part
    const Model a = gameart::models::makeDrillTruck(), b = gameart::models::makeDrillTruck();
    std::vector<const ModelPart*> pa{&a.root}, pb{&b.root};
    while (!pa.empty()) {
        const ModelPart* x = pa.back();
        const ModelPart* y = pb.back();
        pa.pop_back();
        pb.pop_back();
        ASSERT_EQ(x->name, y->name);
        ASSERT_EQ(bool(x->mesh), bool(y->mesh));
        if (x->mesh) {
            EXPECT_EQ(x->mesh->contentHash(), y->mesh->contentHash()) << x->name;
        }
        ASSERT_EQ(x->children.size(), y->children.size());
        for (size_t i = 0; i < x->children.size(); ++i) {
            pa.push_back(&x->children[i]);
            pb.push_back(&y->children[i]);
        }
    }
    const Model r1 = models::makeRock("r", Vec3(1), 7), r2 = models::makeRock("r", Vec3(1), 8);
    EXPECT_NE(r1.root.mesh->contentHash(), r2.root.mesh->contentHash()) << "the seed shapes the rock";
}

TEST(ModelLibrary, MeshNamesCoverEveryPart) {
    Engine engine;
    rw::test::useGameArt(engine);
    const std::vector<std::string> names = meshNames(engine);
    for (const char* n : {"cube", "sphere", "plane", "quad", "drill_truck/machine", "suv/Car_Body", "terrain/Rectangle001"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    EXPECT_EQ(findMesh(engine, "drill_truck/nothing"), nullptr);
    EXPECT_EQ(findMesh(engine, "nothing/at_all"), nullptr);
}

TEST(ModelInstance, BuildsThePartsAtWakeReusingDeclaredChildrenAndPaints) {
    Engine engine;
    rw::test::useGameArt(engine);
    World& w = engine.world();
    w.beginBatch();
    GameObject& truck = w.create("Model_Trucks_Flatbed");
    truck.setLocalPosition({10, 0, 5});
    auto* mi = truck.addComponent<ModelInstance>();
    mi->model = "drill_truck";
    mi->paint = {0, 1, 0, 1};
    GameObject& declared = w.create("cutt", &truck);  // a scene may declare a part to add its own components
    declared.setLocalPosition({99, 99, 99});
    auto* marker = declared.addComponent<MeshRenderer>();
    marker->mesh = "sphere";
    w.endBatch();

    EXPECT_EQ(truck.position(), Vec3(10, 0, 5)) << "the root keeps its scene pose";
    EXPECT_EQ(truck.findChild("cutt"), &declared);
    EXPECT_NE(declared.localPosition(), Vec3(99, 99, 99)) << "parts take the model's pose";
    EXPECT_EQ(declared.getComponent<MeshRenderer>(), marker) << "a declared part keeps its own renderer";
    EXPECT_NE(w.find("machine"), nullptr);
    EXPECT_NE(w.find("drill"), nullptr);
    auto* body = truck.getComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->material(0)->color, (Color{0, 1, 0, 1})) << "paint recolours the paint slots";
    EXPECT_NE(body->material(1)->color, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace rw
