#pragma once
// The small value types of the sandbox ads SDK: requests, sizes, positions, errors, rewards, paid values.
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

/// The kinds of ad the SDK serves.
enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native };
const char* adKindName(AdKind kind);

/// Error codes carried by AdError. Load failures use the first four; show failures the rest.
namespace AdErrorCode {
constexpr int InternalError = 0;
constexpr int InvalidRequest = 1;  ///< empty or malformed ad unit identifier
constexpr int NetworkError = 2;    ///< the device is offline
constexpr int NoFill = 3;          ///< the request was fine, there was simply no ad
constexpr int NotReady = 4;        ///< show called with nothing loaded
constexpr int AlreadyShown = 5;    ///< every full-screen ad shows once
constexpr int AnotherAdShowing = 6;
}  // namespace AdErrorCode

struct AdError {
    int code = AdErrorCode::InternalError;
    std::string message;
};

/// What a load asks for. The game's requests are plain; keywords are passed through untouched.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// A banner's size in pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize banner() { return {320, 50}; }
    static AdSize mediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class ScreenOrientation { Portrait, Landscape };

struct Reward {
    std::string type;
    double amount = 0;
};

/// What an impression earned; the sandbox earns nothing (currency "XXX", the code for none).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "XXX";
};

/// What initialisation reports. The sandbox is always ready once it completes.
struct InitializationStatus {
    bool ready = true;
};

/// True for an ad unit identifier the SDK accepts: non-empty, printable ASCII without spaces, at most 256
/// characters. Anything else fails to load with InvalidRequest.
bool isValidAdUnitId(const std::string& unitId);

}  // namespace rw
