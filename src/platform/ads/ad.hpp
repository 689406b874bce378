#pragma once
// An ad object of the sandbox SDK, the part every kind shares: its unit, where it is in its life, and the
// events it raises. Events always arrive on the main thread in a later frame, never inside the call that
// caused them. Setting a handler to nullptr unregisters it; a destroyed ad raises nothing more.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.hpp"

namespace rw {

namespace detail {
class AdsCore;
}

enum class AdState { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdKind kind() const { return m_kind; }
    const std::string& unitId() const { return m_unitId; }
    AdState state() const { return m_state; }
    bool isLoaded() const { return m_state == AdState::Loaded; }
    bool destroyed() const { return m_state == AdState::Destroyed; }
    /// Drops pending loads and silences every event. A full-screen ad on screen stays until it is closed.
    void destroy();

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;  ///< a full-screen ad went up, or a click opened a banner's page
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void(const AdValue&)> onPaid;
    /// Unregisters every handler above (and a kind's own, see clearOwnHandlers).
    void clearHandlers();

protected:
    using LoadFinished = std::function<void(Ad&, const std::optional<AdError>&)>;
    Ad(std::weak_ptr<detail::AdsCore> core, AdKind kind, std::string unitId);
    /// Starts a load; a newer load or destroy() supersedes it. `finished` (default: onLoaded/onFailedToLoad)
    /// runs after the state has changed.
    void startLoad(const AdRequest& request, LoadFinished finished = {});
    /// Queues `event` for a later frame; it is dropped if this ad is gone or destroyed by then.
    void postEvent(std::function<void(Ad&)> event);
    /// Calls a handler unless this ad was destroyed; the copy keeps the handler alive while it runs, even if
    /// it unregisters or replaces itself.
    template <class... A, class... B>
    void emit(const std::function<void(A...)>& handler, B&&... args) {
        if (destroyed()) return;
        auto copy = handler;
        if (copy) copy(std::forward<B>(args)...);
    }
    virtual void clearOwnHandlers() {}
    std::shared_ptr<detail::AdsCore> core() const { return m_core.lock(); }

private:
    friend class detail::AdsCore;
    friend class NativeAdLoader;
    std::weak_ptr<detail::AdsCore> m_core;
    AdKind m_kind;
    std::string m_unitId;
    AdState m_state = AdState::Idle;
    uint64_t m_loadGeneration = 0;
};

}  // namespace rw
