#include "app/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/engine_setup.hpp"
#include "app/autoplay.hpp"
#include "app/game_icon.hpp"
#include "app/input_recorder.hpp"
#include "app/input_script.hpp"
#include "app/quit_signal.hpp"
#include "app/refuse.hpp"
#include "app/screen_bridge.hpp"
#include "app/state_dump.hpp"
#include "app/video_loop.hpp"
#include "app/window_settings.hpp"
#include "game/ads/ads_setup.hpp"
#include "game/frontend/link_settings.hpp"
#include "game/frontend/menu_scenes.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/cache/cache_file.hpp"
#include "platform/store/key_value_store.hpp"

namespace app {

namespace {

std::unique_ptr<rw::KeyValueStore> openStore(const AppOptions& o) {
    // The autoplay from the menu needs a first run and must not touch the player's progress: it keeps its
    // store in memory unless a folder is given.
    if (o.fromMenu && o.dataDir.empty()) return std::make_unique<rw::KeyValueStore>();
    const std::string dir = o.dataDir.empty() ? rw::KeyValueStore::defaultDirectory().string() : o.dataDir;
    auto store = dir.empty() ? std::make_unique<rw::KeyValueStore>() : std::make_unique<rw::KeyValueStore>(dir);
    if (!store->openReport().empty() && store->openStatus() != rw::KeyValueStore::OpenStatus::InUse)
        rw::log::warn("{}", store->openReport());
    return store;
}

std::string servicesScenePath(const std::string& contentRoot) { return contentRoot + "/scenes/services.yaml"; }

/// The scene asked for on the command line, else the first of the build list.
const rw::SceneEntry* firstScene(const rw::SceneManager& scenes, const std::string& asked) {
    // Null here means an empty build list.
    if (asked.empty()) return scenes.buildList().empty() ? nullptr : &scenes.buildList().front();
    if (const rw::SceneEntry* byName = scenes.entry(asked)) return byName;
    // A name is tried before an index. Fewer than six digits means at most 99999, so std::stoi can
    // neither overflow nor meet a letter.
    if (asked.find_first_not_of("0123456789") == std::string::npos && asked.size() < 6)
        return scenes.entry(std::stoi(asked));
    return nullptr;
}

/// Everything a run keeps from its first frame to its last. In the browser the frames go on after runGame
/// has returned, so this lives on with them.
struct Run {
    Run(const AppOptions& o, LinkSettings l, AdsSetup a, std::unique_ptr<rw::KeyValueStore> s, rw::DeviceSettings d)
        : options(o), links(std::move(l)), ads(std::move(a)), store(std::move(s)), device(std::move(d)) {}
    AppOptions options;
    LinkSettings links;
    AdsSetup ads;
    std::unique_ptr<rw::KeyValueStore> store;
    rw::Device device;
    std::optional<InputScript> script;
    std::optional<Autoplay> autoplay;
    rw::Engine engine;
    rw::VideoServices video{engine};
    ScreenBridge screen;
    InputRecorder recorder;
    int status = 0;
    uint64_t frames = 0;
    std::chrono::steady_clock::time_point wallStart;

    void perFrame(rw::VideoFrame& f);
    void finish(int loopCode);
};

void Run::perFrame(rw::VideoFrame& f) {
    const AppOptions& o = options;
    ++frames;
    // A bot or a script plays, not the person at the desktop: moving the focus away must not pause its run.
    if (autoplay || script) f.input.focusLost = false;
    rw::SandboxAds* sdk = engine.system<rw::SandboxAds>();
    if (autoplay && sdk && sdk->capturesInput()) {
        sdk->pressClose();  // the bot waits out a full-screen ad and closes it, as a player would
    } else if (autoplay) {
        const InputScript::Status s = autoplay->step(engine, f.input, stateQuery(engine));
        // the walkthrough's end is the run's end, in a window too, so its summary line comes out then
        if (s != InputScript::Status::Running) f.quit = true;
    }
    if (script) {
        const InputScript::Status s = script->step(engine, f.input, stateQuery(engine));
        if (s == InputScript::Status::Failed) {
            refuse(script->error());
            status = 1;
            f.quit = true;
        }
        if (s != InputScript::Status::Running) script.reset();  // a window plays on; headless stops
        if (s == InputScript::Status::Done && o.headless) f.quit = true;
    }
    if (!o.record.empty()) recorder.observe(engine, f.input);
    device.setScreenSize(f.input.screenWidth, f.input.screenHeight);
    screen.feed(engine, f.input);
    f.quit = f.quit || device.quitRequested() || quitSignalled();
}

void Run::finish(int loopCode) {
    const AppOptions& o = options;
    if (loopCode != 0) {
        status = loopCode;
        return;
    }
    if (quitSignalled()) {
        status = 128 + quitSignal();
        return;
    }
    if (!o.record.empty()) {
        if (const rw::Status saved = recorder.save(o.record, engine.time().unscaledTime); !saved)
            refuse("--record: " + saved.error());
    }
    if (autoplay) {
        const StateLines state = stateLines(engine);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const RunFigures figures{engine.time().time, engine.time().unscaledTime, frames, wall};
        std::printf("%s\n", autoplay->verdict(state, figures).c_str());
        if (!autoplay->succeeded(state)) status = 1;
    }
    if (o.dumpState) printState(engine, stdout);
    if (o.dumpPrefs) printPrefs(*store, stdout);
    std::fflush(stdout);
}

/// What the run reads from the content folder before anything starts.
struct Content {
    std::string root;
    std::vector<rw::SceneEntry> buildList;
    std::optional<LinkSettings> links;
    std::optional<AdsSetup> ads;
};

/// The exit status when a step ends the run there; nothing when the run goes on.
using Stop = std::optional<int>;

Stop readContent(const AppOptions& o, Content& c) {
    c.root = rw::findContentRoot();
    rw::log::debug("content folder: {}", c.root);
    auto buildList = rw::readBuildList(rw::buildListPath(c.root));
    if (!buildList) return refuse(buildList.error());
    c.buildList = std::move(*buildList);
    if (o.menu == "sprite") {
        if (const rw::Status swapped = MenuScenes::useSpriteMenus(c.buildList); !swapped)
            return refuse(swapped.error());
    }
    rw::Result<LinkSettings> links = LinkSettings::load(LinkSettings::pathIn(c.root));
    if (!links) return refuse(links.error());
    c.links = std::move(*links);
    rw::Result<AdsSetup> ads = AdsSetup::load(c.root, rw::parseAdsMode(o.ads));
    if (!ads) return refuse(ads.error());
    c.ads = std::move(*ads);
    return std::nullopt;
}

/// The run with its store and device; refused when another game holds the store.
Stop startRun(const AppOptions& o, Content& c, std::shared_ptr<Run>& run) {
    std::unique_ptr<rw::KeyValueStore> store = openStore(o);
    // Checking the scenes writes nothing, so it may run beside a game.
    if (store->openStatus() == rw::KeyValueStore::OpenStatus::InUse && !o.checkScenes)
        return refuse(store->openReport() + "; quit it first, or give another --data-dir");
    rw::DeviceSettings deviceSettings;
    deviceSettings.storeIdentifier = c.links->storeIdentifier;
    run = std::make_shared<Run>(o, std::move(*c.links), std::move(*c.ads), std::move(store), deviceSettings);
    if (!o.network.empty()) run->device.forceReachability(*rw::parseReachability(o.network));
    return std::nullopt;
}

/// --check-scenes: every scene's content contract, one line per breach; exit 1 when there is any.
int checkAllScenes(const Content& c, Run& run) {
    rw::TypeRegistry types;
    registerGameTypes(types);
    rw::KeyValueStore scratchStore;  // checking must never write the player's progress
    const Services quiet{&scratchStore, &run.device, true, true, nullptr, &run.links};
    const auto breaches = rw::checkScenes(c.buildList, types, [&](rw::Engine& scratch) { setUpEngine(scratch, quiet); });
    for (const auto& line : breaches) std::printf("%s\n", line.c_str());
    return breaches.empty() ? 0 : 1;
}

/// Who plays besides the person at the desktop: an input script, the autoplay bot; and the level asked for.
Stop preparePlay(const AppOptions& o, const Content& c, Run& run) {
    if (!o.input.empty()) {
        rw::Result<InputScript> script = InputScript::load(o.input);
        if (!script) return refuse("--input: " + script.error());
        run.script = std::move(*script);
    }
    if (o.autoplay) {
        rw::Result<Autoplay> autoplay = Autoplay::plan(c.root, o.level, o.fromMenu, o.levels);
        if (!autoplay) return refuse("--autoplay: " + autoplay.error());
        run.autoplay = std::move(*autoplay);
    }
    if (o.level > 0) {
        // Straight into the play scene on that level in mission mode, as the level selection would start it.
        GameManager& gm = GameManager::Instance();
        gm.i_CurrentLevel = o.level;
        gm.i_GameMode = 1;
        gm.bus_Number = o.vehicle > 0 ? o.vehicle : 1;
    }
    return std::nullopt;
}

/// The engine set up with the run's services and the first scene loaded.
Stop loadFirstScene(const AppOptions& o, const Content& c, Run& run) {
    // A window paints the sprite atlases and synthesises the sounds: keep them for the next start (headless makes
    // neither).
    if (!o.headless) rw::cache_file::setDirectory(rw::cache_file::defaultDirectory());
    rw::Engine& engine = run.engine;
    setUpEngine(engine, Services{run.store.get(), &run.device, o.headless, o.mute, &run.ads, &run.links});
    engine.scenes().setBuildList(c.buildList);
    engine.scenes().setReader(std::make_shared<rw::YamlSceneReader>(engine.types()));
    const rw::SceneEntry* first = firstScene(engine.scenes(), o.level > 0 ? std::string("Gameplay") : o.scene);
    if (!first && !o.scene.empty()) return refuse("--scene: no scene '" + o.scene + "' in the build list");
    if (!first) return std::nullopt;
    if (const rw::Status loaded = engine.scenes().loadNow(*first); !loaded) return refuse(loaded.error());
    // The menu starts the run's services itself; any other first scene gets them beside it.
    if (first != &engine.scenes().buildList().front()) {
        const auto services = rw::loadSceneFile(engine.world(), engine.types(), servicesScenePath(c.root));
        if (!services) return refuse(services.error());
    }
    return std::nullopt;
}

rw::VideoOptions videoOptions(const AppOptions& o, Run& run) {
    rw::VideoOptions vo;
    vo.headless = o.headless;
    // Headless runs stop after one frame unless told otherwise; a script runs until it ends.
    vo.frames = o.headless && o.frames == 0 && !run.script && !run.autoplay ? 1 : o.frames;
    vo.fixedDt = o.dt.value_or(0.f);
    vo.screenshotPath = o.screenshot;
    vo.width = o.width;
    vo.height = o.height;
    if (!o.headless) {
        vo.title = "Roadwright";
        vo.appId = RW_APP_ID;
        vo.iconSize = 64;
        vo.icon = gameIconPixels(vo.iconSize);
        useWindowSettings(WindowSettings::pathFor(o.dataDir), o.sizeAsked, vo);
        vo.onMinimised = [r = &run](bool minimised) {
            // nobody listens to a minimised game; the sound comes back as the player left it
            if (auto* audio = r->engine.system<rw::AudioSystem>()) audio->setMuted(minimised || r->options.mute);
        };
    }
    vo.perFrame = [r = &run](rw::VideoFrame& f) { r->perFrame(f); };
    return vo;
}

}  // namespace

int runGame(const AppOptions& o) {
    installQuitOnSignal();
    rw::log::usePlainFormat();
    rw::log::setLevel(o.logLevel);

    Content content;
    if (Stop stop = readContent(o, content)) return *stop;
    std::shared_ptr<Run> run;
    if (Stop stop = startRun(o, content, run)) return *stop;
    if (o.checkScenes) return checkAllScenes(content, *run);
    if (Stop stop = preparePlay(o, content, *run)) return *stop;
    if (Stop stop = loadFirstScene(o, content, *run)) return *stop;

    const rw::VideoOptions vo = videoOptions(o, *run);
    run->wallStart = std::chrono::steady_clock::now();
    rw::runVideoLoop(run->engine, vo, run->video, [run](int code) { run->finish(code); });
    return run->status;
}

}  // namespace app
