/*
 * Checks which sprite button a pointer press reaches, and how that press is held and ends.
 * HudScene puts two equal buttons on one spot; a test rearranges them, feeds pointer input through
 * frame() or tap(), and reads the outcome from the recorder's list of handler names, from held(),
 * or from the pointer layer's receiverAt() and pressablePoint(). A press carries over from one
 * frame to the next, so its down, held and up frames must be fed in that order. Table-driven tests
 * build a new scene per row, which keeps rows from affecting one another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

// A camera of 100 pixels per unit on a 1280 x 720 screen: world (0, 0) is pixel (640, 360) and the test
// "box" sprite covers 100 x 100 pixels around its object.
struct HudScene : ScreenFixture {
    GameObject& camera = object("HudCamera");
    GameObject* a = nullptr;
    GameObject* b = nullptr;

    // Half the view is 3.6 units high, so 720 / 7.2 gives the 100 pixels per unit. A and B share
    // spot, size and order, so until a test rearranges them B wins just by being made later.
    HudScene() {
        camera.addComponent<SpriteCamera>()->orthoSize = 3.6f;
        a = &button("A", "a", 0);
        b = &button("B", "b", 0);
    }
    // The handler ends up as the button's release handler: tests that press without lifting see
    // nothing recorded for it. The order goes onto the Sprite that boxButton has already added.
    GameObject& button(const std::string& name, const std::string& handler, int order, GameObject* parent = nullptr) {
        GameObject& o = boxButton(name, handler, Vec3(0), parent).gameObject();
        o.getComponent<Sprite>()->sortingOrder = order;
        return o;
    }
};

// One row: arrange changes a fresh scene before the tap at pixel `at`; expected is the exact list
// of recorded handler names, empty when no button may answer.
struct HitCase {
    const char* name;
    std::function<void(HudScene&)> arrange;
    Vec2 at;
    std::vector<std::string> expected;
};

TEST(SpriteButtonHits, TopmostReceiverTakesThePress) {
    const Vec2 centre(640, 360);
    const std::vector<HitCase> cases = {
        {"later in the hierarchy is on top", [](HudScene&) {}, centre, {"b"}},
        {"higher sorting order wins", [](HudScene& s) { s.a->getComponent<Sprite>()->sortingOrder = 2; }, centre, {"a"}},
        {"nearer wins at equal order", [](HudScene& s) { s.a->setLocalPosition({0, 0, -1}); }, centre, {"a"}},
        {"hidden renderer still presses", [](HudScene& s) { s.b->getComponent<Sprite>()->hide(); }, centre, {"b"}},
        {"disabled button lets the press through",
         [](HudScene& s) { s.b->getComponent<SpriteButton>()->disable(); }, centre, {"a"}},
        {"disabled sprite component keeps the button's area",
         [](HudScene& s) { s.b->getComponent<Sprite>()->setEnabled(false); }, centre, {"b"}},
        {"inactive parent takes its buttons away",
         [](HudScene& s) {
             // B itself stays enabled and only its parent is switched off, so the press falling
             // through to A shows that a parent's state counts for its children.
             GameObject& group = s.object("Group");
             s.b->setParent(&group);
             group.setActive(false);
         },
         centre, {"a"}},
        {"a blocking sprite on top swallows the press",
         [](HudScene& s) {
             // "wide" covers 200 x 100 pixels around the same centre, so it hides both buttons
             // completely, and its order 5 beats their 0. The press must stop here, not fall
             // through to B.
             auto* back = s.object("DialogBack").addComponent<Sprite>();
             back->collection = "test";
             back->sprite = "wide";
             back->sortingOrder = 5;
             back->blocksPointer = true;
         },
         centre, {}},
        {"a plain sprite on top does not block",
         [](HudScene& s) {
             // Same picture, place and order as the blocking row but without blocksPointer, so
             // that flag alone decides between swallowing the press and letting it through.
             auto* deco = s.object("Decoration").addComponent<Sprite>();
             deco->collection = "test";
             deco->sprite = "wide";
             deco->sortingOrder = 5;
         },
         centre, {"b"}},
        {"a hidden blocking sprite does not block",
         [](HudScene& s) {
             auto* back = s.object("DialogBack").addComponent<Sprite>();
             back->collection = "test";
             back->sprite = "wide";
             back->sortingOrder = 5;
             back->blocksPointer = true;
             // A blocker has to be visible to count, unlike a button, which an earlier row shows
             // still taking presses with its renderer hidden.
             back->visible = false;
         },
         centre, {"b"}},
        {"no active sprite camera, no HUD", [](HudScene& s) { s.camera.setActive(false); }, centre, {}},
        {"a press on nothing does nothing", [](HudScene&) {}, {100, 100}, {}},
        {"the edge of the sprite still counts", [](HudScene&) {}, {690, 410}, {"b"}},
        {"just outside the sprite does not", [](HudScene&) {}, {691, 360}, {}},
        {"scaled-down object has a smaller area",
         [](HudScene& s) {
             // At half scale both areas shrink to 50 pixels, 615 to 665 across. The tap at x = 680
             // therefore misses, though it would hit the full-size 590 to 690.
             s.a->setLocalScale({0.5f, 0.5f, 1});
             s.b->setLocalScale({0.5f, 0.5f, 1});
         },
         {680, 360}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so the recorder starts empty and the last row's changes are
        // gone.
        HudScene scene;
        c.arrange(scene);
        scene.tap(c.at);
        EXPECT_EQ(scene.recorder().calls, c.expected);
    }
}

// A dialog parked off the screen keeps its buttons' targets: no press reaches them there, whatever the input
// layer reports (a script, a pointer dragged past the window's edge).
TEST(SpriteButtonHits, APressOffTheScreenReachesNothing) {
    HudScene scene;
    scene.b->setLocalPosition({8, 0, 0});  // pixels 1390 to 1490 across, past the right edge at 1280
    scene.tap({1440, 360});
    EXPECT_TRUE(scene.recorder().calls.empty());
    // An id of 0 means no receiver. The point lies inside B's own rectangle, so it is the screen's
    // edge that rules it out.
    EXPECT_EQ(scene.screen->pointers().receiverAt({1440, 360}), 0u);
    EXPECT_FALSE(scene.screen->pointers().pressablePoint(scene.b->getComponent<SpriteButton>()->id()));
}

// Where a press on a button would reach it: its middle when free, else the first free point of its visible part.
TEST(SpriteButtonHits, APressablePointLiesOnTheButtonsUncoveredVisiblePart) {
    // `where` may stay empty in rows that expect no point, since the loop leaves before calling
    // it. `free` is handed to pressablePoint() as an extra condition, and empty means none.
    struct Case {
        const char* name;
        std::function<void(HudScene&)> arrange;
        const char* button;
        bool pressable;
        std::function<bool(Vec2)> where;  // what the point must satisfy
        std::function<bool(Vec2)> free;   // others' say
    };
    // B's untouched area: 50 pixels either side of (640, 360), edges included.
    auto inB = [](Vec2 p) { return p.x >= 590 && p.x <= 690 && p.y >= 310 && p.y <= 410; };
    const std::vector<Case> cases = {
        {"free: its middle", [](HudScene&) {}, "B", true, [](Vec2 p) { return p == Vec2(640, 360); }, {}},
        {"under the button on top: none", [](HudScene&) {}, "A", false, {}, {}},
        {"half under a dialog back: its open half",
         [](HudScene& s) {
             // One unit to the right puts the blocker's centre at pixel 740, so it spans 640 to
             // 840 and covers B's right half, middle included. A valid point then needs x below
             // 640.
             auto* back = s.object("DialogBack", nullptr, {1, 0, 0}).addComponent<Sprite>();
             back->collection = "test";
             back->sprite = "wide";
             back->sortingOrder = 5;
             back->blocksPointer = true;
         },
         "B", true, [&](Vec2 p) { return inB(p) && p.x < 640; }, {}},
        {"partly off the screen: its part on it", [](HudScene& s) { s.b->setLocalPosition({6.7f, 0, 0}); }, "B",
         true, [](Vec2 p) { return p.x >= 1260 && p.x <= 1280; }, {}},
        {"others take its left side: its right side", [](HudScene&) {}, "B", true,
         [&](Vec2 p) { return inB(p) && p.x > 660; }, [](Vec2 p) { return p.x > 660; }},
        {"switched off: none", [](HudScene& s) { s.b->getComponent<SpriteButton>()->disable(); }, "B", false, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene scene;
        c.arrange(scene);
        // The arrangement goes through one frame before the pointer layer is asked about it.
        scene.frame();
        GameObject* o = std::string(c.button) == "A" ? scene.a : scene.b;
        const std::optional<Vec2> at = scene.screen->pointers().pressablePoint(o->getComponent<SpriteButton>()->id(), c.free);
        ASSERT_EQ(at.has_value(), c.pressable);
        // Rows without a point end here; going on would dereference an empty optional and call an
        // empty `where`, which throws.
        if (!at) continue;
        EXPECT_TRUE(c.where(*at)) << at->x << ", " << at->y;
        // The two queries must agree: a press at the suggested point has to land on the very
        // button it was suggested for.
        EXPECT_EQ(scene.screen->pointers().receiverAt(*at), o->getComponent<SpriteButton>()->id());
    }
}

TEST(SpriteButtonHits, PressAndReleaseHandlersAndHeldState) {
    HudScene scene;
    auto* btn = scene.b->getComponent<SpriteButton>();
    // The release target needs no setting because the button came with one; the press target does.
    // `calls` below is a reference, so clearing it empties the recorder itself.
    btn->onPress = "press";
    btn->onPressTarget = scene.recorder().gameObject().ref();
    btn->onRelease = "release";
    auto& calls = scene.recorder().calls;

    scene.frame();
    // The two flags after the position are "went down in this frame" and "went up in this frame";
    // both false means the finger is still resting or moving.
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
    EXPECT_TRUE(btn->held());
    // Ten pixels of drift stays well inside the 50 pixel half-width, so the hold goes on and the
    // lift at the same place still counts as a release.
    scene.frame(ScreenFixture::pointer({650, 370}, false, false));
    EXPECT_TRUE(btn->held());
    scene.frame(ScreenFixture::pointer({650, 370}, false, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
    EXPECT_FALSE(btn->held());

    // Slid off before lifting: no release handler, the press is simply over.
    calls.clear();
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    // (200, 200) is outside both buttons, so the lift ends the hold without running the release
    // handler.
    scene.frame(ScreenFixture::pointer({200, 200}, false, true));
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
    EXPECT_FALSE(btn->held());

    // A finger that vanishes without a release (touch cancelled) lets go without a click.
    calls.clear();
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    // A frame with no pointers at all stands for the vanished finger.
    scene.frame();
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
    EXPECT_FALSE(btn->held());

    // A finger reported down twice without an up in between holds the button once, not twice.
    calls.clear();
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    // The press handler runs again for the second down, yet one up must be enough to let go. A
    // hold counted per down would leave the button stuck.
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    scene.frame(ScreenFixture::pointer({640, 360}, false, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "press", "release"}));
    EXPECT_FALSE(btn->held());
}

TEST(SpriteButtonHits, DisabledWhileHeldEndsThePressWithoutARelease) {
    HudScene scene;
    auto* btn = scene.b->getComponent<SpriteButton>();
    scene.frame();
    scene.frame(ScreenFixture::pointer({640, 360}, true, false));
    ASSERT_TRUE(btn->held());
    btn->disable();
    // The finger is still down in this frame, and here the disabled button loses its press.
    // Enabling it afterwards must not revive the hold, so the later lift finds nothing to release.
    scene.frame(ScreenFixture::pointer({640, 360}, false, false));
    btn->enable();
    scene.frame(ScreenFixture::pointer({640, 360}, false, true));
    EXPECT_TRUE(scene.recorder().calls.empty());
    EXPECT_FALSE(btn->held());
}

TEST(SpriteButtonHits, MultiTouchSwitchDecidesWhetherASecondFingerCounts) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
        HudScene scene;
        scene.a->setLocalPosition({-3, 0, 0});  // pixel (340, 360)
        scene.screen->pointers().setMultiTouch(multi);
        auto* pedal = scene.a->getComponent<SpriteButton>();
        auto* steer = scene.b->getComponent<SpriteButton>();
        scene.frame();
        ScreenInput both;
        // Each entry is id, position, down, up. Both fingers land in the same frame, each on its
        // own button, and with multi-touch off the first one listed is the one that counts.
        both.pointers = {{0, {340, 360}, true, false}, {1, {640, 360}, true, false}};
        scene.frame(both);
        EXPECT_TRUE(pedal->held());
        EXPECT_EQ(steer->held(), multi);
    }
}

TEST(SpriteButtonHits, CurrentButtonIsKnownInsideItsHandler) {
    HudScene scene;
    // Notes which button SpriteButton::current() names while the handler runs. describe()
    // registers look() under the text "look", which is how the button's handler string finds it.
    struct Probe : Component {
        RW_COMPONENT(Probe)
        std::string seen;
        void look() { seen = SpriteButton::current(engine()) ? SpriteButton::current(engine())->gameObject().name() : "none"; }
        static void describe(TypeBuilder<Probe>& t) { t.method("look", &Probe::look); }
    };
    auto* probe = scene.object("Probe").addComponent<Probe>();
    auto* btn = scene.b->getComponent<SpriteButton>();
    // Replaces the handler and target that button() set up, so the tap runs the probe and not the
    // recorder.
    btn->onRelease = "look";
    btn->onReleaseTarget = probe->gameObject().ref();
    scene.tap({640, 360});
    EXPECT_EQ(probe->seen, "B");
    // The current button is known only for the length of the handler call and must be null again
    // once the tap is over.
    EXPECT_EQ(SpriteButton::current(scene.engine), nullptr);
}

}  // namespace
}  // namespace rw::test
