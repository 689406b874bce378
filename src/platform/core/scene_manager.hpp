#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"

namespace rw {

class World;

/// A scene of the build list.
struct SceneEntry {
    int index = -1;
    std::string name;
    std::string path;
};

/// A scene being read: advanced a step a frame, then put into the world in one go at a frame end. Every
/// failure is one line naming the file and line at fault.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    /// Does one slice of the work; true when everything is read and checked.
    virtual Result<bool> advance() = 0;
    virtual float progress() const = 0;
    /// Creates the scene's objects (a batch: awake runs once all references are in place).
    virtual Status instantiate(World& world) = 0;
};

/// Reads scene files; the content module provides it.
class SceneReader {
public:
    virtual ~SceneReader() = default;
    virtual Result<std::unique_ptr<PreparedScene>> prepare(const SceneEntry& entry) = 0;
};

/// What an asynchronous load reports while it runs.
struct AsyncLoad {
    float progress = 0;  ///< 0..1; 1 once the scene is active
    bool isDone = false;
    bool failed = false;
    std::string error;
};

/// Scenes by build index and by name. Loads wait for the end of the frame; asynchronous loads advance one
/// slice a frame. A load that fails while reading logs its one-line error and leaves the current scene as it
/// was; one that fails while building the new scene (the old one is gone by then) reports it and leaves no
/// part of the new scene behind.
class SceneManager {
public:
    explicit SceneManager(World& world) : m_world(world) {}

    void setBuildList(std::vector<SceneEntry> entries) { m_entries = std::move(entries); }
    const std::vector<SceneEntry>& buildList() const { return m_entries; }
    void setReader(std::shared_ptr<SceneReader> reader) { m_reader = std::move(reader); }
    const SceneEntry* entry(int index) const;
    const SceneEntry* entry(const std::string& name) const;

    /// Deferred to the end of this frame; false (and logged) when no such scene is in the build list.
    bool loadScene(int index);
    bool loadScene(const std::string& name);
    std::shared_ptr<const AsyncLoad> loadSceneAsync(int index);
    std::shared_ptr<const AsyncLoad> loadSceneAsync(const std::string& name);
    /// Loads at once, outside the frame loop (start-up, tools, tests).
    Status loadNow(const SceneEntry& entry);

    int activeIndex() const { return m_active.index; }
    const std::string& activeName() const { return m_active.name; }
    const SceneEntry& active() const { return m_active; }
    bool loading() const { return m_pending != nullptr; }

    /// Called by the engine at the end of each frame.
    void endOfFrame();
    /// Hooks around a scene change, for the engine's systems.
    std::function<void()> onUnloading;
    std::function<void()> onLoaded;

private:
    struct Pending {
        SceneEntry entry;
        bool async = false;
        std::unique_ptr<PreparedScene> prepared;
        std::shared_ptr<AsyncLoad> status;
    };
    std::shared_ptr<const AsyncLoad> request(const SceneEntry* entry, const std::string& what, bool async);
    /// Swaps the old scene for the new one; on a failure while building it, the world is left empty.
    Status activate(Pending& p);
    /// Reads the pending scene to the end (or one slice, when `oneSlice`); true once it is ready.
    Result<bool> read(Pending& p, bool oneSlice);
    void fail(Pending& p, const std::string& error);

    World& m_world;
    std::vector<SceneEntry> m_entries;
    std::shared_ptr<SceneReader> m_reader;
    SceneEntry m_active;
    std::unique_ptr<Pending> m_pending;
};

}  // namespace rw
