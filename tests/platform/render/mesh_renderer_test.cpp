// Content errors name the object and the field; materials by name or colour; models built from scenes.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model_instance.hpp"
#include "platform/render/render_components.hpp"

namespace rw {
namespace {

// A colour needs the '#' and exactly six or eight hex digits. Six give an alpha of 1; with eight
// the last pair is the alpha, so 80 becomes 128 / 255. findMaterial has to accept and refuse the
// same strings, since a colour can stand in for a material name.
TEST(Material, HexColoursAndLibraryNames) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    } cases[] = {
        {"#ff0000", true, {1, 0, 0, 1}},   {"#00FF0080", true, {0, 1, 0, 128 / 255.f}}, {"#12345", false, {}},
        {"#12345g", false, {}},            {"ff0000", false, {}},                        {"#1234567890", false, {}},
    };
    for (const Case& c : cases) {
        auto col = parseHexColor(c.text);
        EXPECT_EQ(col.has_value(), c.ok) << c.text;
        if (col && c.ok) {
            EXPECT_EQ(*col, c.color) << c.text;
        }
        EXPECT_EQ(findMaterial(c.text).has_value(), c.ok) << c.text;
    }
    // Each name the library lists must also resolve, or a listed material could not be used.
    for (const std::string& name : materialNames()) EXPECT_TRUE(findMaterial(name)) << name;
    EXPECT_FALSE(findMaterial("paint_purple"));
}

TEST(MeshRenderer, UnknownNamesAreReportedThroughTheSceneContract) {
    Engine engine;
    registerRenderComponents(engine.types());
    GameObject& o = engine.world().create("Boulder");
    auto* r = o.addComponent<MeshRenderer>();
    r->mesh = "rock/rok";
    r->materials = {"rock", "granite", "#zz0000"};
    const TypeInfo* t = engine.types().find("MeshRenderer");
    ASSERT_NE(t, nullptr);
    ContractReport report;
    // Runs the type's own check directly, without loading a scene. Breaches come with the mesh
    // first and then the materials in list order; the valid "rock" adds none.
    t->contract.custom(*r, report);
    ASSERT_EQ(report.breaches().size(), 3u);
    EXPECT_EQ(report.breaches()[0], "MeshRenderer on 'Boulder': unknown mesh 'rock/rok' (field mesh)");
    EXPECT_EQ(report.breaches()[1], "MeshRenderer on 'Boulder': unknown material 'granite' (field materials)");
    EXPECT_EQ(report.breaches()[2], "MeshRenderer on 'Boulder': unknown material '#zz0000' (field materials)");
    EXPECT_EQ(r->resolvedMesh(), nullptr);
    r->mesh = "rock/rock";  // fixing the field at run time takes effect
    EXPECT_NE(r->resolvedMesh(), nullptr);
    EXPECT_EQ(r->materialCount(), 1u) << "the unknown materials are left out";
}

// Goes through the type registry instead of the C++ members, so a field that is renamed or not
// registered fails here.
TEST(MeshRenderer, FieldsAreSetByNameAsASceneFileDoes) {
    Engine engine;
    registerRenderComponents(engine.types());
    for (const char* type : {"MeshRenderer", "Camera", "DirectionalLight", "Environment", "ParticleSystem", "Animation",
                             "Animator", "TextMesh", "ModelInstance", "OrbitCamera", "UvScroll"})
        EXPECT_NE(engine.types().find(type), nullptr) << type;
    const TypeInfo* t = engine.types().find("MeshRenderer");
    GameObject& o = engine.world().create("o");
    Component* c = o.addComponent(*t);
    t->field("mesh")->set(*c, std::string("cube"));
    t->field("materials")->set(*c, std::vector<std::string>{"#336699"});
    // The cast holds because the component was created from the type information of MeshRenderer.
    auto* r = static_cast<MeshRenderer*>(c);
    EXPECT_NE(r->resolvedMesh(), nullptr);
    // The blue pair 99 is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(r->material(0)->color.b, 0.6f, 1e-3f);
    const TypeInfo* cam = engine.types().find("Camera");
    // The order of the names is checked as well as their spelling.
    EXPECT_EQ(cam->field("clear")->enumNames, (std::vector<std::string>{"sky", "color", "depth", "nothing"}));
}

// An unknown model does not stop the batch from closing. The object simply gets no children, and
// the mistake shows only when the contract check is run, so both are tested.
TEST(ModelInstance, AnUnknownModelIsAContractBreachAndBuildsNothing) {
    Engine engine;
    registerRenderComponents(engine.types());
    World& w = engine.world();
    w.beginBatch();
    GameObject& o = w.create("Thing");
    auto* mi = o.addComponent<ModelInstance>();
    // Set before the batch closes, so the name is already in place when endBatch returns and the
    // missing children are checked.
    mi->model = "spaceship";
    w.endBatch();
    EXPECT_TRUE(o.children().empty());
    ContractReport report;
    engine.types().find("ModelInstance")->contract.custom(*mi, report);
    ASSERT_EQ(report.breaches().size(), 1u);
    EXPECT_EQ(report.breaches()[0], "ModelInstance on 'Thing': unknown model 'spaceship' (field model)");
}

}  // namespace
}  // namespace rw
