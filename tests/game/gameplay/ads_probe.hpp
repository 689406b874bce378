#pragma once
// The ad manager on the sandbox SDK, added to a play-scene engine, seen only through what the play scene
// asks of it. Kept behind this header: the ads module's headers cannot share a translation unit with the
// sprite toolkit's.
#include <memory>

namespace rw {
class Engine;
}

class AdsProbe {
public:
    /// Adds the SDK and a manager whose interstitials load at once; run the engine a moment before use. The
    /// ads see the network of the engine's device service.
    static std::unique_ptr<AdsProbe> add(rw::Engine& engine);
    virtual ~AdsProbe() = default;
    /// An interstitial is loaded and waiting to be shown.
    virtual bool interstitialReady() const = 0;
    /// Full-screen ads shown so far.
    virtual long shows() const = 0;
    /// Interstitial loads asked for so far.
    virtual long loadRequests() const = 0;
    /// What the play scene last asked of the rectangle banner: true for shown.
    virtual bool rectangleBannerAsked() const = 0;
    /// Closes the ad on screen, if any.
    virtual void close() = 0;
};
