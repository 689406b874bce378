#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/reachability.hpp"
#include "platform/device/url_opener.hpp"

namespace rw {

struct DeviceSettings {
    std::string storeIdentifier = "org.roadwright.game";  ///< the app's own identifier in the store
    UrlPolicy urls;                                       ///< allowed links and the store page
    std::string opener = "xdg-open";                      ///< the program that opens links, found on PATH
};

/// What the game asks of the machine it runs on: links, the network, the screen, vibration, the clock and
/// quitting. Handed to the engine with engine.provide<rw::Device>(&device). Main thread only.
class Device {
public:
    using Clock = std::chrono::system_clock;

    explicit Device(DeviceSettings settings = {});

    /// Opens an allowed link in the browser or store app. The game's links are fire and forget: this is where
    /// a refused or failed one is reported, in the log, and the answer is false.
    bool openUrl(const std::string& url);

    /// From the system's interfaces, unless forced (the --network option, tests).
    Reachability reachability() const;
    void forceReachability(std::optional<Reachability> forced) { m_forcedReachability = forced; }

    /// The window's size in pixels, kept up to date by the video loop.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void setScreenSize(int width, int height);

    /// Keep the screen from dimming or locking (true during play); the video loop applies it.
    bool neverSleep() const { return m_neverSleep; }
    void setNeverSleep(bool never) { m_neverSleep = never; }

    /// Whether more than one touch at a time reaches the game; input reads it.
    bool multiTouchEnabled() const { return m_multiTouch; }
    void setMultiTouchEnabled(bool on) { m_multiTouch = on; }

    const std::string& storeIdentifier() const { return m_settings.storeIdentifier; }

    /// The current UTC time; replaceable so time-outs can be tested without waiting.
    Clock::time_point utcNow() const { return m_clock ? m_clock() : Clock::now(); }
    void setClock(std::function<Clock::time_point()> clock) { m_clock = std::move(clock); }

    /// Asks the main loop to end after this frame.
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    /// One short vibration: a gamepad rumble when input has one (see setRumble), else one log line.
    void vibrate();
    /// Input installs this; it returns false when no gamepad could rumble.
    void setRumble(std::function<bool()> rumble) { m_rumble = std::move(rumble); }

private:
    DeviceSettings m_settings;
    UrlOpener m_opener;
    std::optional<Reachability> m_forcedReachability;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_neverSleep = false;
    bool m_multiTouch = true;
    bool m_quitRequested = false;
    std::function<Clock::time_point()> m_clock;
    std::function<bool()> m_rumble;
};

}  // namespace rw
