#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/alsa_library.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/mix_ahead.hpp"
#include "platform/audio/mixer.hpp"

namespace rw {

namespace {

/// The device's callback copies from sound mixed ahead by a thread of our own, which keeps a buffer and
/// kSlackSeconds more waiting and wakes four times per buffer: on a loaded machine it may miss its turns for
/// that long before the device finds the ring empty.
constexpr double kSlackSeconds = 0.032;

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override {
        if (m_id) SDL_PauseAudioDevice(m_id, 1);
        m_running.store(false, std::memory_order_release);
        if (m_mixing.joinable()) m_mixing.join();
        if (m_id) SDL_CloseAudioDevice(m_id);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open(int sampleRate, int bufferFrames, std::string& whyNot) {
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = Uint16(bufferFrames);
        want.callback = &SdlAudioDevice::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        m_id = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (!m_id) {
            whyNot = std::string("no sound device (") + SDL_GetError() + ")";
            return false;
        }
        m_sampleRate = have.freq;
        const int buffer = have.samples > 0 ? int(have.samples) : bufferFrames;
        // The device takes a whole buffer at once, so what the mixing thread may miss is the lead beyond it.
        const int slack = std::max(buffer, int(kSlackSeconds * m_sampleRate));
        m_ahead = std::make_unique<MixAhead>(2 * (buffer + slack), buffer + slack);
        // Wake four times per buffer: a turn missed under load still leaves three.
        m_wake = std::chrono::microseconds(int64_t(buffer) * 1000000 / (4 * int64_t(m_sampleRate)));
        return true;
    }

    int sampleRate() const override { return m_sampleRate; }
    bool audible() const override { return true; }
    void start(Mixer& mixer) override {
        m_ahead->topUp(mixer);  // the first buffer is ready before the device asks
#ifdef __EMSCRIPTEN__
        m_mixer = &mixer;  // a page has no threads: the callback mixes its own
#else
        m_running.store(true, std::memory_order_release);
        m_mixing = std::thread([this, &mixer] { mixLoop(mixer); });
#endif
        SDL_PauseAudioDevice(m_id, 0);
    }
    Underruns underruns() const override { return m_ahead ? m_ahead->underruns() : Underruns{}; }

private:
    void mixLoop(Mixer& mixer) {
        // As urgent as the device's own thread: refused without the rights, and it still runs.
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
        while (m_running.load(std::memory_order_acquire)) {
            m_ahead->topUp(mixer);
            std::this_thread::sleep_for(m_wake);
        }
    }

    static void callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        if (self->m_mixer) self->m_ahead->topUp(*self->m_mixer);
        self->m_ahead->pull(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
    }

    SDL_AudioDeviceID m_id = 0;
    int m_sampleRate = 0;
    std::unique_ptr<MixAhead> m_ahead;
    std::chrono::microseconds m_wake{5000};
    Mixer* m_mixer = nullptr;  ///< set only where the callback mixes
    std::atomic<bool> m_running{false};
    std::thread m_mixing;
};

bool driverPlaysNothing(const char* driver) {
    // These drivers accept a device and throw the sound away: no listener is there. The disk driver writes a
    // file at the pace of a sound card, which is worth mixing for when a file was asked for (a recording).
    if (!driver || std::strcmp(driver, "dummy") == 0) return true;
    return std::strcmp(driver, "disk") == 0 && !std::getenv("SDL_DISKAUDIOFILE");
}

/// Unless the player named the drivers, leaves ALSA out of SDL's choice where its output cannot open. SDL
/// takes the first driver that starts, and ALSA's starts wherever its library is there, so the drivers after
/// it were never tried: the choice is the ones before it, in SDL's order, and no device is reported as before.
void leaveOutDeadAlsa() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || alsaDefaultOutputOpens()) return;  // the hint reads the variable too
    std::string before;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "alsa") break;
        before += (before.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, before.empty() ? "none" : before.c_str());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(int sampleRate, int bufferFrames, std::string& whyNot) {
    quietAlsaLibrary();
    leaveOutDeadAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("no audio driver (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driverPlaysNothing(driver)) {
        whyNot = std::string("audio driver '") + (driver ? driver : "none") + "' plays nothing";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->open(sampleRate, bufferFrames, whyNot)) return nullptr;  // its destructor quits the subsystem
    return device;
}

}  // namespace rw
