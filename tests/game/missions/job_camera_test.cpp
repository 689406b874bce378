// The machine jobs' close-up cameras as a player sees them, each level played by its walkthrough: on every frame a
// job's camera is on, its horizon is level and the tool at work lies in its picture, near enough to watch.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/content_root.hpp"
#include "platform/render/camera.hpp"
#include "walkthrough_player.hpp"

namespace {

struct Tool {
    const char* object;  ///< found by name, or by path from the named object before the first '/'
    rw::Vec3 above{0};   ///< the point watched, this far above the object's origin
};

struct Job {
    const char* what;
    const char* camera;  ///< the object that carries the job's drawn camera
    std::vector<Tool> tools;
};

rw::GameObject* lookUp(rw::World& w, const std::string& path) {
    const auto slash = path.find('/');
    rw::GameObject* root = w.findIncludingInactive(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->findChild(path.substr(slash + 1));
}

/// Where a world point falls in the camera's picture at the window's 16:9: inside when both are within [-1, 1].
rw::Vec2 onPicture(const rw::Camera& camera, rw::Vec3 point) {
    const rw::Vec4 clip = camera.projectionMatrix(16.f / 9) * camera.viewMatrix() * rw::Vec4(point, 1);
    if (clip.w <= 0) return {9, 9};  // behind the eye
    return {clip.x / clip.w, clip.y / clip.w};
}

struct Seen {
    int frames = 0;
    float worstRoll = 0;      // degrees
    float worstOffCentre = 0; // the largest picture coordinate of any tool, 1 at the picture's edge
    float farthest = 0;       // metres from the eye to a tool: while the tool comes into place ...
    float nearest = 1e9f;     // ... and once it works there
};

TEST(JobCameras, EachJobIsWatchedCloseWithALevelHorizon) {
    struct Case {
        int level;
        const char* script;
        std::vector<Job> jobs;
    };
    const Case cases[] = {
        {1, "level1.yaml",
         {{"drilling", "CameraLevel1/Lens",
           {{"Model_Trucks_Flatbed/MissionRig/pp"}, {"Model_Trucks_Flatbed/MissionRig/pp", {0, 2.5f, 0}}}}}},
        {2, "level2.yaml",
         {{"cutting", "StopCamera", {{"Model_Trucks_Flatbed/cutt"}, {"Model_Trucks_Flatbed/cutt", {0, -1.3f, 0}}}},
          {"crane", "CraneCamera", {{"Model_Trucks_Flatbed/cutt"}, {"Leve2/Trailer/Harverest", {0, 1.2f, 0}}}}}},
        {6, "level6.yaml",
         {{"pouring", "MixingCamera/Lens",
           {{"Model_Trucks_Flatbed 3 (1)/Leve6/Particle"}, {"Model_Trucks_Flatbed 3 (1)/Leve6/Particle", {0, -1, 0}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        playtest::PlayScene s({c.level, 1, 1, true});
        missiontest::ScriptPlayer player(s);
        app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/" + c.script);
        std::vector<Seen> seen(c.jobs.size());
        const auto status = player.play(script, 120, [&] {
            for (size_t j = 0; j < c.jobs.size(); ++j) {
                const Job& job = c.jobs[j];
                rw::GameObject* eye = lookUp(s.engine.world(), job.camera);
                ASSERT_NE(eye, nullptr) << job.camera;
                const rw::Camera* camera = eye->getComponent<rw::Camera>();
                ASSERT_NE(camera, nullptr) << job.camera;
                if (!eye->activeInHierarchy() || !camera->enabled()) continue;
                Seen& v = seen[j];
                ++v.frames;
                // Level: the picture's right-hand axis lies flat.
                v.worstRoll = std::max(v.worstRoll, std::abs(glm::degrees(std::asin(eye->right().y))));
                for (const Tool& t : job.tools) {
                    rw::GameObject* tool = lookUp(s.engine.world(), t.object);
                    ASSERT_NE(tool, nullptr) << t.object;
                    const rw::Vec3 point = tool->position() + t.above;
                    const rw::Vec2 at = onPicture(*camera, point);
                    v.worstOffCentre = std::max({v.worstOffCentre, std::abs(at.x), std::abs(at.y)});
                    const float away = glm::distance(eye->position(), point);
                    v.farthest = std::max(v.farthest, away);
                    v.nearest = std::min(v.nearest, away);
                }
            }
        });
        ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();
        for (size_t j = 0; j < c.jobs.size(); ++j) {
            SCOPED_TRACE(c.jobs[j].what);
            EXPECT_GT(seen[j].frames, 60);  // the job was shown, for more than a second
            EXPECT_LT(seen[j].worstRoll, 0.1f);
            EXPECT_LT(seen[j].worstOffCentre, 0.9f);  // in the picture, clear of its edge
            EXPECT_LT(seen[j].farthest, 20.f);
            EXPECT_LT(seen[j].nearest, 13.f);
        }
    }
}

}  // namespace
