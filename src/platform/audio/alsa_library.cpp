#include "platform/audio/alsa_library.hpp"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace rw {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {
void ignoreAlsaLine(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// SDL loads the same library later and gets this handle, with the handler in place. Kept loaded.
void* alsaLibrary() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    return alsa;
}
}  // namespace

void quietAlsaLibrary() {
    static const bool done = [] {
        using SetHandler = int (*)(AlsaErrorHandler);
        if (void* alsa = alsaLibrary())
            if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsaLine);
        return true;
    }();
    (void)done;
}

bool alsaDefaultOutputOpens() {
    quietAlsaLibrary();  // a failed open writes lines of its own
    void* alsa = alsaLibrary();
    if (!alsa) return true;
    using Open = int (*)(void** pcm, const char* name, int stream, int mode);
    using Close = int (*)(void* pcm);
    auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    auto close = reinterpret_cast<Close>(dlsym(alsa, "snd_pcm_close"));
    if (!open || !close) return true;
    constexpr int kPlayback = 0, kNonBlocking = 1;  // SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK
    void* pcm = nullptr;
    if (open(&pcm, "default", kPlayback, kNonBlocking) < 0) return false;
    close(pcm);
    return true;
}
#else
void quietAlsaLibrary() {}
bool alsaDefaultOutputOpens() { return true; }
#endif

}  // namespace rw
