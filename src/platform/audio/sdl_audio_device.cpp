#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string>

#include "platform/audio/alsa_quiet.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/mixer.hpp"

namespace rw {

namespace {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override {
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
        m_id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!m_id) {
            whyNot = std::string("no sound device (") + SDL_GetError() + ")";
            return false;
        }
        m_sampleRate = have.freq;
        return true;
    }

    int sampleRate() const override { return m_sampleRate; }
    bool audible() const override { return true; }
    void start(Mixer& mixer) override {
        m_mixer.store(&mixer, std::memory_order_release);
        SDL_PauseAudioDevice(m_id, 0);
    }

private:
    static void callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        Mixer* mixer = self->m_mixer.load(std::memory_order_acquire);
        const int frames = bytes / int(2 * sizeof(float));
        if (mixer)
            mixer->render(reinterpret_cast<float*>(stream), frames);
        else
            std::memset(stream, 0, size_t(bytes));
    }

    SDL_AudioDeviceID m_id = 0;
    int m_sampleRate = 0;
    std::atomic<Mixer*> m_mixer{nullptr};
};

bool driverPlaysNothing(const char* driver) {
    // These drivers accept a device and throw the sound away (or into a file): no listener is there.
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(int sampleRate, int bufferFrames, std::string& whyNot) {
    quietAlsaLibrary();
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
