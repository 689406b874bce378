#pragma once
// What the play scene asks of the managers and the device: sound cues, interstitials, the network, the
// multi-touch switch, the screen width and opening links. The managers are looked up at every call, since
// the game runs silently and without ads when they are absent.
#include <functional>
#include <string>

#include "game/audio/sounds_location.hpp"

namespace rw {
class Engine;
}

class PlayServices {
public:
    /// Plays the cue when the sound manager exists.
    static void playSound(SoundsLocation cue);
    /// Switches the sound manager's drill sound on or off (its source's object), when the manager exists.
    static void setDrillSound(bool on);
    /// Asks the ad manager for an interstitial when it exists.
    static void showInterstitial();
    /// Asks the ad manager to show a rewarded video with these answers; false (nothing asked) without one.
    static bool showRewardedAd(std::function<void()> success, std::function<void()> fail);

    /// Carrier data or a local-area network; false without the device service.
    static bool networkReachable(const rw::Engine& engine);
    static void setMultiTouch(rw::Engine& engine, bool on);
    /// The screen width in pixels, 0 when unknown.
    static int screenWidth(const rw::Engine& engine);
    /// Opens the link through the device's safe opener; false (logged) without a device or when refused.
    static bool openUrl(rw::Engine& engine, const std::string& url);
};
