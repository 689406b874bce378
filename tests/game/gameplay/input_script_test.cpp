// Scripted input through the input state and the 2D screen's pointer routing, on the real play scene; and
// recording a session as a script that replays to the same end.
#include <string>

#include "app/input_recorder.hpp"
#include "app/input_script.hpp"
#include "app/state_dump.hpp"
#include "platform/input/input_state.hpp"
#include "play_scene_fixture.hpp"

namespace {

using app::InputScript;
using playtest::PlayScene;

/// The app's frame: devices read (here: nothing), the script acts, the 2D screen gets the pointers, the frame.
struct Player {
    // The constructor hands the engine a pointer to this object's own input state and the
    // destructor takes it back. A Player is declared after its scene, so it is destroyed first;
    // without the reset the engine would be left with a pointer to a dead member.
    explicit Player(PlayScene& s) : scene(s) { s.engine.provide(&input); }
    ~Player() { scene.engine.provide<rw::InputState>(nullptr); }

    // Steps the script once per frame until it reports something other than Running. Time is
    // counted in frames of kFrame, not read from a clock. Running out of maxSeconds gives Running,
    // so a test that asks for Done or Failed also catches a script that hangs. When the script
    // ends, the method returns before frame(), so the state a last expect was checked against is
    // the state the test then looks at.
    InputScript::Status play(InputScript& script, double maxSeconds = 120) {
        // One query object serves the whole run; each step of the script reads the game's state
        // through it.
        const app::StateQuery state = app::stateQuery(scene.engine);
        for (double t = 0; t < maxSeconds; t += playtest::kFrame) {
            input.beginFrame();
            const InputScript::Status st = script.step(scene.engine, input, state);
            if (st != InputScript::Status::Running) return st;
            frame();
        }
        return InputScript::Status::Running;
    }
    // The order matters: the recorder sees the same input that the screen and the game are about
    // to get, and the screen must have its pointers before the engine's frame uses them.
    void frame() {
        if (recorder) recorder->observe(scene.engine, input);
        scene.engine.system<rw::Screen2D>()->setInput(app::screenInputOf(input));
        scene.engine.frame(playtest::kFrame);
    }

    // Held by reference, so the scene has to outlive the Player; the destructor still uses it.
    PlayScene& scene;
    rw::InputState input;
    // Null means no recording. The Player does not own it; the recorder test sets it to a local
    // object that lives as long as its scene.
    app::InputRecorder* recorder = nullptr;
};

// Throws on a malformed script, so a typing error in a test's own script ends that test with the
// parser's message. The file name given here is the prefix of the run-time errors that the tests
// below expect, as in "test.yaml:2: ...".
InputScript parse(const std::string& text) {
    auto script = InputScript::parse(text, "test.yaml");
    if (!script) throw std::runtime_error(script.error());
    return *script;
}

// The one-second wait comes while Time.timeScale is 0, so it can end only if the script's own time
// runs on when the game's time is stopped. The expect after the resume click has no wait before
// it: the time scale must be back to 1 by the step that follows the click.
const char* kPauseAndResume = R"(# dismiss the mission panel, pause, look, resume
- click: {handler: okbtn}
- wait_until: {state: {GameManager.b_IsTimeEnable: true}, timeout: 3}
- click: PauseBtn
- wait_until: {state: {Time.timeScale: 0}}
- expect: {Dialog.PauseDialog: open, GameManager.b_IsDialogOpened: true, Dialog.GameOverDialog: closed}
- wait: 1
- click: ResumeBtn
- expect: {Time.timeScale: 1}
- wait_until: {inactive: LoadingPanel}
)";

TEST(InputScript, DismissesThePanelPausesChecksTheTimeScaleAndResumes) {
    // Level 3 counts down from 1:25, which is 85 s. The last check allows 84.0 to 84.6 s left; if
    // the one-second wait under the pause had been counted as well, about 83.3 s would be left and
    // the check would fail.
    PlayScene s({3, 1, 1, true});
    Player player(s);
    InputScript script = parse(kPauseAndResume);
    ASSERT_EQ(player.play(script), InputScript::Status::Done) << script.error();
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_FALSE(s.gm().b_IsDialogOpened);
    EXPECT_TRUE(s.gm().b_IsTimeEnable);
    // A second of play was frozen: the countdown lost only the time around it.
    EXPECT_NEAR(s.gm().f_Munites * 60 + s.gm().f_Seconds + s.gm().f_Miliseconds / 100, 85 - 0.7, 0.3);
}

TEST(InputScript, AFailedExpectOrATimedOutStepNamesItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"- wait: 0.1\n- expect: {Time.timeScale: 0}\n", "test.yaml:2: expected Time.timeScale = 0, found 1"},
        {"\n- click: {name: PauseBtn, timeout: 0.5}\n",
         "test.yaml:2: no visible, clickable button 'PauseBtn' (timed out after 0.5 s)"},
        {"- wait_until: {active: PauseDialogue, timeout: 0.2}\n",
         "test.yaml:1: no active object 'PauseDialogue' (timed out after 0.2 s)"},
        {"- expect: {Time.timeScal: 1}\n", "test.yaml:1: no state field 'Time.timeScal' (see --dump-state)"},
        {"- wait_until: {state: {Dialog.PauseDialog: open}, timeout: 0.5}\n",
         "test.yaml:1: waiting for Dialog.PauseDialog = open, found closed (timed out after 0.5 s)"},
        {"- drive_to: {x: 0, z: 0, timeout: 1}\n", "test.yaml:1: not within 3 m of (0, 0) (timed out after 1 s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PlayScene s({1, 1, 1, true});
        Player player(s);
        InputScript script = parse(c.script);
        // The limit of 5 s is longer than the longest timeout in the table, 1 s, so the run ends
        // by the script's own failure and not by play() giving up with Running.
        EXPECT_EQ(player.play(script, 5), InputScript::Status::Failed);
        EXPECT_EQ(script.error(), c.error);
    }
}

TEST(InputScript, AHiddenOrCoveredButtonCannotBeClicked) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    // The pause button is hidden (its button still works) until play starts; then covered by the pause dialog.
    InputScript hidden = parse("- click: {name: PauseBtn, timeout: 0.3}\n");
    // This failed script leaves the scene usable for the next one: nothing was pressed, so the
    // mission panel is still there for the okbtn click that follows.
    EXPECT_EQ(player.play(hidden, 2), InputScript::Status::Failed);
    InputScript covered = parse(
        "- click: {handler: okbtn}\n- wait: 0.7\n- click: PauseBtn\n- wait: 0.7\n"
        "- click: {handler: up, timeout: 0.3}\n");
    s.engine.world().find("down")->getComponent<rw::Sprite>()->show();
    EXPECT_EQ(player.play(covered, 5), InputScript::Status::Failed);
    EXPECT_EQ(covered.error(), "test.yaml:5: no visible, clickable button bound to up (timed out after 0.3 s)");
}

// An optional click whose timeout runs out ends its step and lets the script go on; without the
// option the same click on the hidden PauseBtn fails the script, as the test above shows. The
// option does not skip the click when the button is there: the clock can start within 3 s only if
// okbtn was really pressed.
TEST(InputScript, AnOptionalClickPressesAButtonThatComesAndPassesOverOneThatDoesNot) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    // The pause button is hidden until play starts: passed over; the mission panel's button is there: pressed.
    InputScript script = parse(
        "- click: {name: PauseBtn, optional: true, timeout: 0.3}\n"
        "- expect: {GameManager.b_IsTimeEnable: false}\n"
        "- click: {handler: okbtn, optional: true, timeout: 0.3}\n"
        "- wait_until: {state: {GameManager.b_IsTimeEnable: true}, timeout: 3}\n");
    ASSERT_EQ(player.play(script, 5), InputScript::Status::Done) << script.error();
    EXPECT_EQ(s.timeScale(), 1) << "the hidden pause button was not pressed";
}

TEST(InputScript, KeysAreHeldForTheirTimeWhileTheScriptGoesOn) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    // The key is held for longer than the wait after it. The wait is over at 0.2 s, so the key
    // step cannot have blocked it, and the script has to stay Running until the key comes up at
    // 0.5 s for the count below to come out right.
    InputScript script = parse("- key: {name: W, hold: 0.5}\n- wait: 0.2\n");
    std::vector<bool> down;
    const app::StateQuery state = app::stateQuery(s.engine);
    // Steps the script by hand instead of through play(), because the key has to be sampled after
    // each step. The limit of 60 frames, one second, keeps a script that never ends from looping
    // for ever.
    for (int f = 0; f < 60 && script.step(s.engine, player.input, state) == InputScript::Status::Running; ++f) {
        down.push_back(player.input.keyDown("W"));
        player.input.beginFrame();
        player.frame();
    }
    EXPECT_TRUE(down.front());
    // Counts the frames with the key down and turns them into seconds: at 60 frames a second a
    // hold of 0.5 s is 30 frames, and the tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(double(std::count(down.begin(), down.end(), true)) * playtest::kFrame, 0.5, 0.05);
    EXPECT_FALSE(player.input.keyDown("W"));
}

// The wait of 0.6 s covers the panel's slide out, since play starts only after it. The script is
// done once the truck is within 4 m of the point.
TEST(InputScript, DrivesThePlayersVehicleToAPoint) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    const rw::Vec3 start = s.object("Model_Trucks_Flatbed").position();
    InputScript script = parse(
        "- click: {handler: okbtn}\n- wait: 0.6\n"
        "- drive_to: {x: 490, z: -135, within: 4, timeout: 40}\n");
    ASSERT_EQ(player.play(script), InputScript::Status::Done) << script.error();
    const rw::Vec3 at = s.object("Model_Trucks_Flatbed").position();
    // Measured on the ground plane, x and z, so the height of the terrain plays no part. It allows
    // 4.5 m, half a metre more than the script's own 4 m.
    EXPECT_LT(glm::distance(rw::Vec2(at.x, at.z), rw::Vec2(490, -135)), 4.5f);
    // More than 20 m from the start shows that the truck really drove there and was not near the
    // point to begin with.
    EXPECT_GT(glm::distance(at, start), 20);
    // The y part of the truck's up direction is the cosine of its tilt, so 0.9 allows about 25
    // degrees.
    EXPECT_GT(s.object("Model_Trucks_Flatbed").up().y, 0.9f);  // on its wheels
}

// A click with a hold does not stop the script, so the wait of 2.5 s runs alongside the two
// seconds on the pedal and leaves half a second with the pedal released before P is pressed. The
// truck must gain more than 2 along z and drift less than 1 along x, so it has gone straight
// ahead.
TEST(InputScript, KeysAndPedalsAreThePlayersHands) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    const rw::Vec3 start = s.object("Model_Trucks_Flatbed").position();
    // The accelerator pedal held for two seconds moves the truck ahead; the pause key opens the pause dialog.
    InputScript script = parse(
        "- click: {handler: okbtn}\n- wait: 0.6\n- click: {name: Accelerator, hold: 2}\n- wait: 2.5\n"
        "- key: P\n- wait_until: {state: {Time.timeScale: 0}, timeout: 2}\n- expect: {Dialog.PauseDialog: open}\n");
    ASSERT_EQ(player.play(script), InputScript::Status::Done) << script.error();
    const rw::Vec3 moved = s.object("Model_Trucks_Flatbed").position() - start;
    EXPECT_GT(moved.z, 2);
    EXPECT_LT(std::abs(moved.x), 1);
}

// A key works its HUD button only where a finger could press it: level 6's tip button stays on screen under the
// loading screen of Menu, and the tip key must not reach it there.
TEST(HudKeys, AKeyPressesNoButtonThatTheLoadingScreenCovers) {
    PlayScene s({6, 1, 1, true});
    Player player(s);
    HudControls::show(s.engine.world(), "dumb", "test");  // as the tipper's stage leaves it
    HudControls::enable(s.engine.world(), "dumb", "test");
    // One full key stroke: down for one frame, up for the next. The release gets a frame of its
    // own so that the second call is a new press and not the same one still held.
    auto tipKey = [&] {
        player.input.beginFrame();
        player.input.setKey("T", true);
        player.frame();
        player.input.beginFrame();
        player.input.setKey("T", false);
        player.frame();
    };
    s.press("okbtn");
    s.seconds(0.6);
    tipKey();
    // Shows that the key works in play. Each tip switches dum over, so it is true after this first
    // one, and a second stroke that reached the button would turn it back to false.
    ASSERT_TRUE(s.gm().dum) << "in play the key tips";
    s.press("PauseBtnUp");
    s.seconds(0.6);
    s.press("MenuBtnUp");
    s.frames(2);
    ASSERT_TRUE(s.active("LoadingPanel"));
    // The button must still be drawn and enabled here. Otherwise the key would do nothing for that
    // reason, and the check below would say nothing about the loading screen.
    ASSERT_TRUE(s.rendered("dumb") && s.buttonEnabled("dumb"));
    tipKey();
    EXPECT_TRUE(s.gm().dum) << "the key reached the tip button under the loading screen";
}

TEST(FocusLoss, PausesARunningLevelAsThePauseButtonWouldAndNothingElse) {
    PlayScene s({1, 1, 1, true});
    Player player(s);
    // Checks the state with a script of one expect step. Such a step is decided when it is
    // stepped, so play() returns before it runs a frame and the check does not move the game on.
    auto expect = [&](const char* line) {
        InputScript check = parse(line);
        EXPECT_EQ(player.play(check, 0.1), InputScript::Status::Done) << check.error();
    };
    // Reports the loss of focus in one frame, then runs 60 more. The dialog has to arrive in that
    // second although the pause has stopped the game's time.
    auto turnAway = [&] {
        player.input.beginFrame();
        player.input.focusLost = true;
        player.frame();
        for (int f = 0; f < 60; ++f) {  // a second for the dialog to slide in
            player.input.beginFrame();
            player.frame();
        }
    };
    // Under the mission panel there is no pause button to press: the panel stays, time runs.
    turnAway();
    expect("- expect: {Time.timeScale: 1, Dialog.PauseDialog: closed}\n");
    InputScript start = parse("- click: {handler: okbtn}\n- wait_until: {state: {GameManager.b_IsTimeEnable: true}, timeout: 3}\n");
    ASSERT_EQ(player.play(start), InputScript::Status::Done) << start.error();
    turnAway();
    expect("- expect: {Time.timeScale: 0, Dialog.PauseDialog: open, GameManager.b_IsDialogOpened: true}\n");
    // Turning away again while paused changes nothing; the dialog's resume plays on.
    turnAway();
    // If the second loss of focus had worked like a switch and resumed play, there would be no
    // open dialog with a ResumeBtn to click, and this script would fail.
    InputScript resume = parse("- click: ResumeBtn\n- expect: {Time.timeScale: 1}\n");
    ASSERT_EQ(player.play(resume), InputScript::Status::Done) << resume.error();
}

TEST(InputScriptFile, FaultsAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"- wait: 1\n- jump: 2\n", "f.yaml:2: unknown step 'jump' (wait, wait_until, click, key, drive_to, expect)"},
        {"- wait: soon\n", "f.yaml:1: wait: expected a number, found 'soon'"},
        {"- wait: -1\n", "f.yaml:1: wait: seconds cannot be negative (-1)"},
        {"- click: {name: A, handler: b}\n", "f.yaml:1: click: give either name or handler"},
        {"- click: {name: A\n", "f.yaml:2: malformed YAML: end of map flow not found"},  // the YAML reader's words
        {"- expect: {a: 1, a: 2}\n", "f.yaml:1: 'a' is given twice"},
        {"- wait_until: {active: A, inactive: B}\n", "f.yaml:1: wait_until: give exactly one of active, inactive and state"},
        {"- drive_to: {x: 1}\n", "f.yaml:1: drive_to: needs x and z"},
        {"- key: {name: W, hold: 1, speed: 2}\n", "f.yaml:1: key: unknown key 'speed'"},
        {"- wait: 1\n- key: {name: Spcae, hold: 1}\n", "f.yaml:2: key: no key named 'Spcae'"},
        {"- key: w\n", "f.yaml:1: key: no key named 'w'"},
        {"wait: 1\n", "f.yaml:1: a script is a list of steps, '- STEP: VALUE' each"},
        {"- wait: 1\n- {wait: 1, key: W}\n", "f.yaml:2: a step is one 'STEP: VALUE'"},
        {"- click: [a]\n", "f.yaml:1: click: expected a name, found a list"},
        {"- click: {name: A} now\n", "f.yaml:1: malformed YAML: did not find expected key while parsing a block mapping"},
        {"- click: {name: A, optional: yes}\n", "f.yaml:1: click optional: expected true or false, found 'yes'"},
    };
    for (const Case& c : cases) {
        const auto script = InputScript::parse(c.text, "f.yaml");
        EXPECT_FALSE(script) << c.text;
        EXPECT_EQ(script.error(), c.error) << c.text;
    }
    auto ok = InputScript::parse(
        "# a comment\n\n- click: \"Model_Trucks_Flatbed 3 (1)\"  # quoted\n"
        "- expect: {GameManager.i: 1, \"Dialog.A\": open}\n",
        "f.yaml");
    ASSERT_TRUE(ok) << ok.error();
    ASSERT_EQ(ok->steps().size(), 2u);
    EXPECT_EQ(ok->steps()[0].name, "Model_Trucks_Flatbed 3 (1)");
    EXPECT_EQ(ok->steps()[1].line, 4);
    EXPECT_EQ(ok->steps()[1].fields, (app::StateLines{{"GameManager.i", "1"}, {"Dialog.A", "open"}}));
    // A file that cannot be found is reported by its path alone, with no line number, since there
    // is no text to point into.
    const auto missing = InputScript::load("/nonexistent/pause.yaml");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), "/nonexistent/pause.yaml: no such file");
}

// Scripts ask for a field at a time; each answer is the dump's line, with a dialog up and the clock stopped.
TEST(InputScript, TheQueryOfOneFieldAnswersAsTheWholeDumpDoes) {
    PlayScene s({2, 1, 1, true});
    Player player(s);
    InputScript pause = parse(
        "- click: {handler: okbtn}\n- wait_until: {state: {GameManager.b_IsTimeEnable: true}, timeout: 3}\n"
        "- click: PauseBtn\n- wait_until: {state: {Time.timeScale: 0}}\n");
    ASSERT_EQ(player.play(pause), InputScript::Status::Done) << pause.error();
    const app::StateLines lines = app::stateLines(s.engine);
    // Guards the loop below, which would pass without checking anything if the dump came back
    // empty.
    ASSERT_GT(lines.size(), 20u);
    // Holds the single-field query to the whole dump, name by name, so the two ways of reading the
    // state cannot drift apart. A name that is not a field must give no value, even when its first
    // part is a known one.
    for (const auto& [name, value] : lines) EXPECT_EQ(app::stateField(s.engine, name), value) << name;
    EXPECT_EQ(app::stateField(s.engine, "Dialog.PauseDialog"), "open");
    for (const char* none : {"GameManager.nothing", "Nothing", "GameManager.", ""})
        EXPECT_EQ(app::stateField(s.engine, none), std::nullopt) << none;
}

// Plays a session by hand with a recorder attached, then replays the recorded script in a fresh
// scene of the same level and compares the two end states. The first scene, its player and the
// recorder live in an inner block, so they are gone before the second scene is built; only the
// script text and the end state are kept.
TEST(InputRecorder, WritesASessionAsAScriptThatReplaysToTheSameEnd) {
    std::string recorded;
    app::StateLines endState;
    {
        PlayScene s({2, 1, 1, true});
        Player player(s);
        app::InputRecorder recorder;
        player.recorder = &recorder;
        // Presses a button the way a finger does: it finds the named button among the screen's
        // pointer targets and touches the middle of its area. Down and up each take a frame, with
        // holdFrames between them. With 30 the finger is down for 31 frames, about 0.517 s, which
        // is why the script is searched for "hold: 0.5" without a closing brace.
        auto pressAt = [&](const std::string& name, int holdFrames) {
            const rw::PointerRouter& router = s.engine.system<rw::Screen2D>()->pointers();
            rw::Vec2 at{0};
            for (const auto& t : router.targets())
                if (auto* c = s.engine.world().component(t.receiver); c && c->gameObject().name() == name) at = t.rect.center();
            ASSERT_NE(at, rw::Vec2(0)) << name;
            player.input.beginFrame();
            player.input.pointerDown(0, at);
            player.frame();
            for (int f = 0; f < holdFrames; ++f) {
                player.input.beginFrame();
                player.frame();
            }
            player.input.beginFrame();
            player.input.pointerUp(0, at);
            player.frame();
        };
        auto idle = [&](double seconds) {
            for (double t = 0; t < seconds; t += playtest::kFrame) {
                player.input.beginFrame();
                player.frame();
            }
        };
        // Gives the mission panel time to slide in, so that OkButton has settled before its place
        // is looked up.
        idle(0.5);
        pressAt("OkButton", 1);
        idle(1);
        player.input.beginFrame();
        player.input.setKey("Space", true);
        player.frame();
        idle(0.4);
        player.input.beginFrame();
        player.input.setKey("Space", false);
        player.frame();
        pressAt("PauseBtn", 30);  // held half a second
        idle(1);
        // The end is given in unscaled time, because the session finishes under the pause dialog,
        // where the scaled clock stands still.
        recorded = recorder.script(s.engine.time().unscaledTime);
        endState = app::stateLines(s.engine);
    }
    EXPECT_NE(recorded.find("- click: OkButton\n"), std::string::npos) << recorded;
    // The text stops after 0.4 on purpose. The frame that presses Space comes before the 0.4 s of
    // idling, so the recorded hold is a little longer, about 0.417 s.
    EXPECT_NE(recorded.find("- key: {name: Space, hold: 0.4"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("- click: {name: PauseBtn, hold: 0.5"), std::string::npos) << recorded;

    PlayScene s({2, 1, 1, true});
    Player player(s);
    InputScript replay = parse(recorded);
    ASSERT_EQ(player.play(replay), InputScript::Status::Done) << replay.error();
    // Lets the pause dialog arrive in the replay before the states are compared.
    InputScript settle = parse("- wait: 1\n");
    player.play(settle);
    const app::StateLines replayed = app::stateLines(s.engine);
    // Compares fields that do not depend on the exact frame. Of the countdown only the minutes are
    // taken, as seconds and hundredths could differ by a frame or two.
    for (const char* field : {"Time.timeScale", "Dialog.PauseDialog", "GameManager.b_IsDialogOpened",
                              "GameManager.b_IsTimeEnable", "GameManager.f_Munites"}) {
        auto find = [&](const app::StateLines& lines) {
            for (const auto& [k, v] : lines)
                if (k == field) return v;
            // A field that the dump does not list counts as closed, so a dialog left out of one
            // dump agrees with one listed as closed in the other.
            return std::string("closed");
        };
        EXPECT_EQ(find(replayed), find(endState)) << field;
    }
}

}  // namespace
