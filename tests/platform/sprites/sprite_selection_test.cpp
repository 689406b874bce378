/*
 * Checks how a Sprite picks its picture by name, and what the scene check reports about names that
 * lead nowhere. The first test works on a bare engine with its own library; the others use the
 * screen fixture, one reading drawn quads and one collecting contract breaches through check().
 */
#include <gtest/gtest.h>

#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

// Runs just the custom part of the type's contract on one component, with a new report per call,
// so breaches from different components don't mix.
ContractReport check(const Component& c) {
    ContractReport r;
    c.type().contract.custom(c, r);
    return r;
}

TEST(SpriteSelection, MissionPictureShowsTheSpriteNamedByTheLevel) {
    // A collection of one picture per level, by name only: nothing is rasterised here.
    Engine engine;
    SpriteLibrary library;
    SpriteCollection levels("mission", 100);
    // The pictures are empty 4 x 4 canvases, since only their names "1" to "8" matter to the
    // lookup.
    for (int level = 1; level <= 8; ++level) levels.add(std::to_string(level), VectorPicture({4, 4}));
    library.add(std::move(levels));
    // The engine is given the library's address; this is how the sprite gets to this collection
    // and not to some other one.
    engine.provide(&library);
    auto* picture = engine.world().create("BgMission").addComponent<Sprite>();
    picture->collection = "mission";
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(picture->setSprite(std::to_string(level)));
        EXPECT_EQ(picture->sprite, std::to_string(level));
        EXPECT_TRUE(picture->handle());
    }
    // No ninth level: the picture keeps showing the last good one.
    EXPECT_FALSE(picture->setSprite("9"));
    // A failed setSprite() returns false and must leave the name untouched, so "8" from the loop's
    // last round is still there.
    EXPECT_EQ(picture->sprite, "8");
}

TEST(SpriteSelection, DrawnPictureFollowsTheSelection) {
    ScreenFixture f;
    f.object("Cam").addComponent<SpriteCamera>();
    auto* s = f.object("BgMission").addComponent<Sprite>();
    s->collection = "test";
    s->sprite = "1";
    const SpriteCollection& c = *f.library.collection("test");
    // Ends on "1", the picture it started with, so going back to an earlier choice is covered too.
    for (const char* name : {"2", "3", "1"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(s->setSprite(name));
        f.frame();
        const auto q = f.quads(screen_layers::sprites);
        ASSERT_EQ(q.size(), 1u);
        const SpriteFrame expected = c.frame(c.find(name), f.library.rasterScale());
        EXPECT_EQ(q[0].uvMin, expected.uvMin);
        EXPECT_EQ(q[0].uvMax, expected.uvMax);
        // The quad has the picture's own proportions.
        const Vec2 size = q[0].max - q[0].min;
        // The camera keeps its default zoom, so the ratio of the sides is compared and not a size
        // in pixels.
        EXPECT_NEAR(size.x / size.y, expected.size.x / expected.size.y, 1e-3f);
    }
}

TEST(SpriteSelection, SceneCheckNamesUnknownSpritesAndHandlers) {
    ScreenFixture f;
    GameObject& target = f.recorder().gameObject();
    struct Case {
        const char* name;
        // An empty `pressed` or `handler` means not set and must bring no complaint. SpriteButton
        // gets no collection of its own, yet its message names the one set on the Sprite beside
        // it.
        std::string collection, sprite, pressed, handler;
        bool withTarget;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"all good", "test", "box", "1", "a", true, {}},
        {"unknown sprite", "test", "boxx", "", "", true, {"unknown sprite 'boxx' in collection 'test'"}},
        {"unknown collection", "tset", "box", "", "", true, {"unknown sprite collection 'tset'"}},
        {"unknown pressed sprite", "test", "box", "nope", "", true,
         {"pressedSprite: unknown sprite 'nope' in collection 'test'"}},
        {"handler the target lacks", "test", "box", "", "PauseBtnUpp", true,
         {"onRelease: no component on 'Recorder' has a method 'PauseBtnUpp'"}},
        {"handler without a target", "test", "box", "", "a", false,
         {"onRelease: 'a' has no target object (set onReleaseTarget)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = f.object(c.name);
        auto* s = o.addComponent<Sprite>();
        s->collection = c.collection;
        s->sprite = c.sprite;
        auto* b = o.addComponent<SpriteButton>();
        b->pressedSprite = c.pressed;
        b->onRelease = c.handler;
        if (c.withTarget) b->onReleaseTarget = target.ref();
        // The sprite's breaches come first and the button's after them; expected lists follow that
        // order.
        std::vector<std::string> got = check(*s).breaches();
        // Kept in a named variable so the report outlives the loop over its lines.
        const ContractReport buttonReport = check(*b);
        for (const auto& line : buttonReport.breaches()) got.push_back(line);
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace rw::test
