// The track surfaces' scroll, the vehicle's hooks that drive it, the traffic set piece (alone and as each level
// ships it) and level 2's stop.
#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/missions/move.hpp"
#include "game/missions/repeattex.hpp"
#include "game/missions/reposition.hpp"
#include "game/missions/track_scroll_hooks.hpp"
#include "mission_world.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/sprite.hpp"
#include "truck_fixture.hpp"
#include "walkthrough_player.hpp"

namespace {

using missiontest::MissionWorld;

// The tracks' scroll speeds while the truck moves and while it brakes in reverse, as literals.
constexpr float kMovingSpeed = 1.0f;
constexpr float kReverseBrakingSpeed = 0.7f;

repeattex& surface(MissionWorld& w, const char* name, float speed) {
    rw::World& world = w.world();
    world.beginBatch();
    rw::GameObject& o = w.make(name);
    auto* mesh = o.addComponent<rw::MeshRenderer>();
    mesh->mesh = "cube";
    mesh->materials = {"track"};
    auto* r = o.addComponent<repeattex>();
    r->scrollSpeed = speed;
    world.endBatch();
    return *r;
}

float offsetOf(repeattex& r) {
    return r.gameObject().getComponent<rw::MeshRenderer>()->material(0)->textureOffset.y;
}

TEST(TrackSurface, ItsOffsetIsTheTimeSinceTheStartTimesTheSpeedNotASum) {
    MissionWorld w(1);
    repeattex& r = surface(w, "Rectangle001", 0.5f);
    w.seconds(2);
    const float t = float(w.engine.time().time);
    EXPECT_NEAR(offsetOf(r), 0.5f * t, 1e-4f);
    EXPECT_NEAR(r.offset, 0.5f * t, 1e-4f);
    // A new speed moves the texture to where that speed would have brought it; 0 puts it back at the start.
    r.scrollSpeed = 1;
    w.seconds(1.f / 60);
    EXPECT_NEAR(offsetOf(r), float(w.engine.time().time), 1e-4f);
    r.scrollSpeed = 0;
    w.seconds(1.f / 60);
    EXPECT_EQ(offsetOf(r), 0);
}

TEST(TrackSurface, ScriptsSetBothSurfacesAndNameAMissingOne) {
    MissionWorld w(1);
    repeattex& first = surface(w, "Rectangle001", 1);
    EXPECT_EQ(repeattex::setTrackSpeed(w.world(), 0.3f, "test"), 1);
    EXPECT_EQ(first.scrollSpeed, 0.3f);
    const auto lines = w.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "error: test: no active 'Rectangle003' with a repeattex to set its scroll speed");
    repeattex& second = surface(w, "Rectangle003", 1);
    EXPECT_EQ(repeattex::setTrackSpeed(w.world(), 0.7f), 2);
    EXPECT_EQ(second.scrollSpeed, 0.7f);
}

/// A drilling truck on flat ground with the two surfaces and the hooks beside its controller.
struct HookedTruck : rw::test::TruckFixture {
    explicit HookedTruck(int level) {
        GameManager::ResetForTests();
        GameManager::Instance().i_CurrentLevel = level;
        ground();
        world().beginBatch();
        for (const char* name : repeattex::kSurfaces) {
            rw::GameObject& o = world().create(name);
            auto* mesh = o.addComponent<rw::MeshRenderer>();
            mesh->mesh = "cube";
            mesh->materials = {"track"};
            speeds[name] = o.addComponent<repeattex>();
            speeds[name]->scrollSpeed = -1;  // "not set by anyone yet"
        }
        world().endBatch();
        makeTruck({0, 0, 0});
        truck->addComponent<TrackScrollHooks>();
        steps(30);  // settled on its wheels
        // The short drop onto the wheels peaks near 5 km/h (downwards), which may count as moving for a step;
        // the cases start from a truck at rest, with nobody having set the surfaces yet.
        for (auto& [name, surface] : speeds) surface->scrollSpeed = -1;
    }
    float speed() const { return speeds.at("Rectangle001")->scrollSpeed; }
    std::map<std::string, repeattex*> speeds;
};

TEST(TrackScrollHooks, TheVehiclesEngineGearboxAndBrakesSetTheSurfacesSpeed) {
    HookedTruck t(1);
    EXPECT_EQ(t.speed(), -1);  // standing: no step speaks
    t.drive({.throttle = 1}, 40);
    ASSERT_GT(t.vc->speedKmh(), 5);
    EXPECT_EQ(t.speed(), kMovingSpeed);
    EXPECT_EQ(t.speeds.at("Rectangle003")->scrollSpeed, kMovingSpeed);
    // Braking forwards stops them while the truck still rolls; the handbrake leaves the braking step out.
    t.drive({.brake = 1, .handbrake = 1}, 1);
    EXPECT_EQ(t.speed(), kMovingSpeed);
    t.drive({.brake = 1}, 1);
    ASSERT_GT(t.vc->speedKmh(), 5);
    EXPECT_EQ(t.speed(), 0);
    // Held at a standstill the automatic gearbox selects reverse: braking in reverse scrolls them slowly.
    for (int k = 0; k < 300 && t.vc->gear() != -1; ++k) t.drive({.brake = 1}, 1);
    ASSERT_EQ(t.vc->gear(), -1);
    t.drive({.brake = 1}, 1);
    EXPECT_EQ(t.speed(), kReverseBrakingSpeed);
}

TEST(TrackScrollHooks, NotInLevelsThreeToEightNorWhileTheControllerIsOff) {
    struct Case {
        int level;
        bool controllerOn;
        bool speaks;
    };
    for (const Case& c : {Case{2, true, true}, Case{3, true, false}, Case{8, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.controllerOn ? "" : ", controller off"));
        HookedTruck t(c.level);
        t.vc->setEnabled(c.controllerOn);
        t.truck->getComponent<rw::Rigidbody>()->setVelocity({0, 0, 8});  // pushed along at about 29 km/h
        t.steps(3);
        EXPECT_EQ(t.speed() == kMovingSpeed, c.speaks);
    }
}

TEST(Traffic, TheLevelsCementTrucksSlideWhenTheSensorEnters) {
    const char* trucks[] = {"Cement_Truck", "Cement_Truck1", "Cement_Truck2", "Cement_Truck4", "Cement_Truck5",
                            "Cement_Truck6"};
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        MissionWorld w(level);
        rw::GameObject& road = w.make("Road", {100, 0, 100});
        for (const char* name : trucks) w.make(name, {1, 2, 3}, &road);
        rw::GameObject& zone = w.make("Zone");
        zone.addComponent<move>();
        w.touch(zone, "Model_Trucks_Flatbed", "Hadler");  // the vehicle's own body: not the sensor
        w.seconds(0.5);
        for (const char* name : trucks) EXPECT_EQ(w.world().find(name)->localPosition(), rw::Vec3(1, 2, 3)) << name;
        w.touch(zone, "TrafficSensor", "velto1");
        w.seconds(5);
        std::map<std::string, move::Slide> slides;
        for (const move::Slide& s : move::slidesOf(level)) slides[s.object] = s;
        EXPECT_EQ(slides.empty(), level == 9);
        for (const char* name : trucks) {
            const rw::Vec3 p = w.world().find(name)->localPosition();
            auto it = slides.find(name);
            rw::Vec3 want(1, 2, 3);
            if (it != slides.end()) want[std::string(it->second.axis) == "x" ? 0 : 2] = it->second.target;
            EXPECT_LT(glm::distance(p, want), 1e-3f) << name;
        }
    }
}

rw::GameObject* descendant(rw::GameObject& root, const std::string& name) {
    for (rw::ObjectRef ref : root.children()) {
        rw::GameObject* child = root.world().get(ref);
        if (!child) continue;
        if (child->name() == name) return child;
        if (rw::GameObject* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

bool hasCollider(rw::GameObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const rw::Collider*>(c.get())) return true;
    for (rw::ObjectRef ref : o.children())
        if (rw::GameObject* child = o.world().get(ref); child && hasCollider(*child)) return true;
    return false;
}

bool isUnder(const rw::GameObject* o, const rw::GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

rw::Vec2 ground(rw::Vec3 p) { return {p.x, p.z}; }

/// The closest any point of `path` comes to any point of `route`, on the ground.
float closest(const std::vector<rw::Vec2>& path, const std::vector<rw::Vec2>& route) {
    float best = std::numeric_limits<float>::max();
    for (rw::Vec2 a : path)
        for (rw::Vec2 b : route) best = std::min(best, glm::distance(a, b));
    return best;
}

// Each level's traffic on the real play scene, its walkthrough driving the level's vehicle past the zone: the
// trucks set off once, early in the run, end on their targets, and their paths keep a lane's width and more
// from everywhere the vehicle drove, so they never cross its route nor stand on it.
TEST(Traffic, EachLevelsTrucksDriveTheirLanesBesideTheRouteOnceTheVehiclePasses) {
    struct Case {
        int level;
        const char* vehicle;
        const char* group;  // the level's own group, which holds its traffic
    };
    constexpr float kClearance = 6;  // between the middles of the vehicle and a truck: well clear of both sides
    for (const Case& c : {Case{3, "Model_Cars_SUV 1", "Level3"}, Case{6, "Model_Trucks_Flatbed 3 (1)", "Level6"},
                          Case{7, "Model_Trucks_Flatbed 3", "Level7"}, Case{8, "Model_Trucks_Flatbed 3", "Level8"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        playtest::PlayScene s({c.level, 1, 1, true});
        missiontest::ScriptPlayer player(s);
        app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level" +
                                                          std::to_string(c.level) + ".yaml");
        rw::GameObject* traffic = s.object(c.group).findChild("Traffic");
        ASSERT_NE(traffic, nullptr);
        const std::vector<move::Slide> slides = move::slidesOf(c.level);
        std::vector<rw::GameObject*> trucks;
        for (const move::Slide& slide : slides) {
            trucks.push_back(descendant(*traffic, slide.object));
            ASSERT_NE(trucks.back(), nullptr) << slide.object;
            EXPECT_FALSE(hasCollider(*trucks.back())) << slide.object << " could meet the vehicle or a zone";
        }
        rw::GameObject& vehicle = s.object(c.vehicle);
        std::vector<rw::Vec2> route;
        std::vector<std::vector<rw::Vec2>> paths(trucks.size());
        std::vector<rw::Vec3> starts;
        for (rw::GameObject* t : trucks) starts.push_back(t->localPosition());
        double setOff = -1;
        const auto status = player.play(script, 120, [&] {
            route.push_back(ground(vehicle.position()));
            for (size_t i = 0; i < trucks.size(); ++i) {
                paths[i].push_back(ground(trucks[i]->position()));
                if (setOff < 0 && trucks[i]->localPosition() != starts[i]) setOff = s.engine.time().time;
            }
        });
        ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();
        EXPECT_TRUE(s.controller().gamecomplete);

        const auto lines = s.log.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "debug: velto"), 1);  // the zone met once, by the sensor
        for (const std::string& line : lines) EXPECT_EQ(line.rfind("error: move", 0), std::string::npos) << line;
        EXPECT_GT(setOff, 0);
        EXPECT_LT(setOff, 6);  // within the run's first seconds, while the trucks are in the chase camera's view
        for (size_t i = 0; i < trucks.size(); ++i) {
            const move::Slide& slide = slides[i];
            SCOPED_TRACE(slide.object);
            rw::Vec3 want = starts[i];
            want[std::string(slide.axis) == "x" ? 0 : 2] = slide.target;
            EXPECT_LT(glm::distance(trucks[i]->localPosition(), want), 1e-3f);
            EXPECT_GT(glm::distance(want, starts[i]), 8);  // a drive, not a nudge
            EXPECT_GT(closest(paths[i], route), kClearance);
        }
        // The pour's swing finds the mixer truck's own drum, not a cement truck's of the same name.
        if (c.level == 6) {
            EXPECT_TRUE(isUnder(s.engine.world().find("Mixer"), vehicle));
        }
    }
}

TEST(LevelTwoStop, ThePinnedFlatbedAndTheArmArrowsSwap) {
    struct Case {
        const char* tag;
        bool armUp;
        bool pinned;
        bool swapped;
    };
    for (const Case& c : {Case{"stop", false, true, false}, Case{"stop", true, true, true},
                          Case{"Untagged", true, false, true}, Case{"Untagged", false, false, false}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.armUp ? ", arm up" : ""));
        MissionWorld w(2);
        rw::registerSpriteComponents(w.engine.types());
        surface(w, "Rectangle001", 1);
        surface(w, "Rectangle003", 1);
        w.make("Camera").addComponent<rw::Camera>();
        rw::GameObject& view = w.make("StopCamera");
        view.setActive(false);
        for (const char* hint : {"arrowpoint11", "arrowpoint21"}) w.make(hint).addComponent<rw::Sprite>()->visible = false;
        rw::GameObject& flatbed = w.make("Model_Trucks_Flatbed", {640, 195.3f, -117});
        flatbed.addComponent<rw::Rigidbody>();
        auto* stop = flatbed.addComponent<reposition>();
        stop->camer = view.ref();
        stop->setEnabled(false);  // contacts reach it all the same
        GameManager::Instance().up = c.armUp;
        w.touch(flatbed, "StopZone", c.tag, rw::ContactKind::TriggerStay);
        EXPECT_EQ(flatbed.getComponent<rw::Rigidbody>()->kinematic(), c.pinned);
        EXPECT_EQ(glm::distance(flatbed.localPosition(), rw::Vec3(660.3f, 195.2f, -117.06f)) < 1e-3f, c.pinned);
        EXPECT_EQ(view.activeSelf(), c.pinned);
        EXPECT_EQ(w.world().find("Camera")->getComponent<rw::Camera>()->enabled(), !c.pinned);
        EXPECT_EQ(w.world().find("Rectangle001")->getComponent<repeattex>()->scrollSpeed == 0, c.pinned);
        EXPECT_EQ(w.world().find("arrowpoint11")->getComponent<rw::Sprite>()->visible, c.pinned && !c.armUp);
        EXPECT_EQ(w.world().find("arrowpoint21")->getComponent<rw::Sprite>()->visible, c.swapped);
    }
}

}  // namespace
