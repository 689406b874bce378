/*
 * Queues at most one scene change and carries it out at the end of a frame. The load calls only
 * record a request; endOfFrame reads the scene through the reader, then swaps it in once reading
 * is complete. Until that swap the world is untouched, so a read error costs only the request.
 * loadNow takes the same read and swap steps without the queue. Callers follow a queued load
 * through a status object they share with it.
 */
#include "platform/core/scene_manager.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace rw {

const SceneEntry* SceneManager::entry(int index) const {
    for (const auto& e : m_entries)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneManager::entry(const std::string& name) const {
    for (const auto& e : m_entries)
        if (e.name == name) return &e;
    return nullptr;
}

// This early the status is failed only if the request was refused outright, so true means queued,
// not loaded.
bool SceneManager::loadScene(int index) {
    return !request(entry(index), "index " + std::to_string(index), false)->failed;
}

bool SceneManager::loadScene(const std::string& name) { return !request(entry(name), "'" + name + "'", false)->failed; }

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(int index) {
    return request(entry(index), "index " + std::to_string(index), true);
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    return request(entry(name), "'" + name + "'", true);
}

std::shared_ptr<const AsyncLoad> SceneManager::request(const SceneEntry* e, const std::string& what, bool async) {
    auto status = std::make_shared<AsyncLoad>();
    if (!e || !m_reader) {
        status->failed = status->isDone = true;
        status->error = e ? "no scene reader" : "scene " + what + " is not in the build list";
        log::error("load scene: {}", status->error);
        return status;
    }
    if (m_pending) {
        // The newer request wins, as it would if both ran: the last scene loaded is the one that stays.
        m_pending->status->failed = m_pending->status->isDone = true;
        m_pending->status->error = "superseded by a later load";
    }
    // The entry is copied, so replacing the build list before the load runs does not affect it.
    m_pending = std::make_unique<Pending>(Pending{*e, async, nullptr, status});
    return status;
}

void SceneManager::fail(Pending& p, const std::string& error) {
    p.status->failed = p.status->isDone = true;
    p.status->error = error;
    log::error("load scene '{}': {}", p.entry.name, error);
}

Result<bool> SceneManager::read(Pending& p, bool oneSlice) {
    // Preparing happens once per request: a sliced load comes back on later frames and goes on
    // with the same prepared scene.
    if (!p.prepared) {
        auto prepared = m_reader->prepare(p.entry);
        if (!prepared) return Failure{prepared.error()};
        p.prepared = std::move(*prepared);
    }
    for (;;) {
        const Result<bool> done = p.prepared->advance();
        if (!done || *done || oneSlice) return done;
    }
}

void SceneManager::endOfFrame() {
    if (!m_pending) return;
    Pending& p = *m_pending;
    const Result<bool> ready = read(p, p.async);
    if (!ready) {
        fail(p, ready.error());
        m_pending.reset();
        return;
    }
    // Reading fills the first nine tenths: a reader at 0.5 shows as 0.45, and the step to 1 waits
    // for activation.
    if (p.async) p.status->progress = 0.9f * p.prepared->progress();
    if (!*ready) return;
    // Emptying m_pending first lets a callback queue another load during activation without
    // marking this one superseded.
    std::unique_ptr<Pending> taken = std::move(m_pending);
    (void)activate(*taken);  // a failure is logged and reported on the load's status
}

Status SceneManager::activate(Pending& p) {
    if (onUnloading) onUnloading();
    m_world.unloadScene();
    // Set before the batch ends, so awake code already sees the new scene as the active one.
    m_active = p.entry;
    m_world.beginBatch();
    const Status built = p.prepared->instantiate(m_world);
    if (!built) {
        // Half a scene would run its components against objects that are not there: take down what was
        // built while it still sleeps in the batch, so nothing of it ever wakes.
        m_world.unloadScene();
        m_active = SceneEntry{};
    }
    m_world.endBatch();
    if (!built) {
        fail(p, built.error());
    } else {
        p.status->progress = 1;
        p.status->isDone = true;
    }
    // Runs after a failed build too, when the active entry is blank and its index is -1.
    if (onLoaded) onLoaded();
    return built;
}

// Leaves a queued load in place. A read error goes back to the caller without being logged; a
// build error is also logged by activate.
Status SceneManager::loadNow(const SceneEntry& e) {
    if (!m_reader) return Failure{"no scene reader"};
    Pending p{e, false, nullptr, std::make_shared<AsyncLoad>()};
    const Result<bool> ready = read(p, false);
    if (!ready) return Failure{ready.error()};
    return activate(p);
}

}  // namespace rw
