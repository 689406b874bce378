// The walking character: its gait flags by stick height, its turn and the camera pivot by stick side, and its
// ground test and jump on a small floor, all in game time driven by hand.
#include <string>

#include "game/missions/capsule_man_controller.hpp"
#include "mission_world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/sprites/joystick.hpp"

namespace {

using missiontest::MissionWorld;

/// A floor with its top at y 0, the character standing on it (a 1.8 m capsule centred at 0.9), the left and
/// right sticks without a dead zone, and the camera pivot somewhere else.
struct Walker : MissionWorld {
    Walker() : MissionWorld(1) {
        rw::GameObject& floor = make("Floor", {0, -0.5f, 0});
        floor.addComponent<rw::BoxCollider>()->size = {40, 1, 40};
        for (rw::Joystick** stick : {&left, &right}) {
            *stick = make(stick == &left ? "StickLeft" : "StickRight").addComponent<rw::Joystick>();
            (*stick)->deadZone = 0;
        }
        pivot = &make("Pivot", {5, 3, -7});
        pivot->setEulerAngles({0, -120, 0});
        character = &make("Worker", {0, 0.9f, 0});
        body = character->addComponent<rw::Rigidbody>();
        body->freezeRotation = true;
        rw::CapsuleCollider* capsule = character->addComponent<rw::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        animator = character->addComponent<rw::Animator>();
        animator->bools = {"Walk"};  // starts true, so the first frame's reset shows
        man = character->addComponent<CapsuleManController>();
        man->joystickLeft = left->gameObject().ref();
        man->joystickRight = right->gameObject().ref();
        man->playerCameraPivot = pivot->ref();
    }
    /// Holds a stick at (x, y), each -1..1, as a finger on a 100-pixel base would.
    static void hold(rw::Joystick& stick, rw::Vec2 at) {
        rw::PointerEvent e;
        e.pointerId = 1;
        e.rect = {{0, 0}, {100, 100}};
        e.position = {50 + 50 * at.x, 50 - 50 * at.y};
        stick.pointerDown(e);
    }
    float heading() const { return character->eulerAngles().y; }

    rw::Joystick* left = nullptr;
    rw::Joystick* right = nullptr;
    rw::GameObject* pivot = nullptr;
    rw::GameObject* character = nullptr;
    rw::Rigidbody* body = nullptr;
    rw::Animator* animator = nullptr;
    CapsuleManController* man = nullptr;
};

TEST(CapsuleMan, GaitFlagsByStickHeight) {
    struct Case {
        bool walk, run;  // before
        float y;
        bool walkAfter, runAfter;
    };
    const Case cases[] = {
        {false, false, 0.3f, true, false},   {false, true, 0.3f, true, true},    // walking leaves "Run" as it is
        {false, false, 0.8f, false, true},   {true, false, 0.8f, true, true},    // running leaves "Walk"
        {true, true, 0.5f, false, false},    {true, true, 0.005f, false, false},  // the run edge and near centre stand
        {true, true, 0.f, false, false},     {true, true, -0.7f, false, false},
        {false, false, 0.011f, true, false}, {false, false, 0.51f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y) + (c.walk ? ", walking" : "") + (c.run ? ", running" : ""));
        Walker w;
        w.engine.frame(1.f / 60);
        EXPECT_FALSE(w.animator->getBool("Walk"));  // cleared at the first frame
        w.animator->setBool("Walk", c.walk);
        w.animator->setBool("Run", c.run);
        Walker::hold(*w.left, {0, c.y});
        Walker::hold(*w.right, {1, 1});  // read and ignored
        w.engine.frame(1.f / 60);
        EXPECT_EQ(w.animator->getBool("Walk"), c.walkAfter);
        EXPECT_EQ(w.animator->getBool("Run"), c.runAfter);
        EXPECT_FLOAT_EQ(w.heading(), 0);
    }
}

TEST(CapsuleMan, StickSideTurnsByGameTimeAndThePivotFollows) {
    struct Case {
        float x;
        float timeScale;
        float heading;  // after 1 s, degrees (0..360)
    };
    const Case cases[] = {{0.5f, 1, 25}, {-1, 1, 310}, {0.5f, 0, 0}, {1, 0.5f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + ", time scale " + std::to_string(c.timeScale));
        Walker w;
        w.engine.time().timeScale = c.timeScale;
        Walker::hold(*w.left, {c.x, 0});
        w.seconds(1, 0.02f);
        EXPECT_NEAR(w.heading(), c.heading, 0.05f);
        // The pivot stands where the character is and, with the default rate, takes its heading at once.
        EXPECT_LT(glm::length(w.pivot->position() - w.character->position()), 1e-4f);
        EXPECT_GT(std::abs(glm::dot(w.pivot->rotation(), w.character->rotation())), 0.99999f);
    }
}

TEST(CapsuleMan, CentredStickLeavesThePivotTurnedAndASlowRateTurnsItPartWay) {
    Walker w;
    const rw::Quat pivotStart = w.pivot->rotation();
    w.seconds(0.2);
    EXPECT_EQ(w.pivot->rotation(), pivotStart);  // follows the position only
    EXPECT_LT(glm::length(w.pivot->position() - w.character->position()), 1e-4f);

    w.man->cameraRotationSpeed = 0.5f;
    Walker::hold(*w.left, {1e-3f, 0});  // off centre, turning next to nothing
    w.engine.frame(1.f / 60);
    const rw::Quat halfway = glm::slerp(pivotStart, w.character->rotation(), 0.5f);
    EXPECT_GT(std::abs(glm::dot(w.pivot->rotation(), halfway)), 0.9999f);
}

TEST(CapsuleMan, JumpsOnlyFromTheGround) {
    Walker w;
    w.seconds(0.5);
    ASSERT_TRUE(w.man->isGrounded);
    w.man->PlayerJump();
    EXPECT_FLOAT_EQ(w.body->velocity().y, 5.f) << "the take-off speed";
    w.seconds(0.3);
    // Up by about a metre: more than 1.1 between its centre and the floor, and its own capsule does not count.
    EXPECT_GT(w.character->position().y, 0.9f + 0.5f);
    EXPECT_FALSE(w.man->isGrounded);
    const float rising = w.body->velocity().y;
    w.character->sendMessage("PlayerJump");  // the jump button in the air
    EXPECT_FLOAT_EQ(w.body->velocity().y, rising);
    w.seconds(2);
    EXPECT_TRUE(w.man->isGrounded);
    EXPECT_NEAR(w.character->position().y, 0.9f, 0.05f);
}

TEST(CapsuleMan, MissingStickReadsAsCentredAndIsSaidOnce) {
    Walker w;
    w.man->joystickLeft = w.pivot->ref();  // an object without a stick
    w.animator->setBool("Run", true);
    w.seconds(0.2);
    EXPECT_FALSE(w.animator->getBool("Run"));
    EXPECT_FLOAT_EQ(w.heading(), 0);
    int said = 0;
    for (const std::string& line : w.log.lines()) said += line.find("joystickLeft holds no on-screen joystick") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
