#include "platform/audio/alsa_quiet.hpp"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace rw {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {
void ignoreAlsaLine(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
}  // namespace

void quietAlsaLibrary() {
    static const bool done = [] {
        // SDL loads the same library later and gets this handle, with the handler in place. Kept loaded.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (!alsa) return true;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsaLine);
        return true;
    }();
    (void)done;
}
#else
void quietAlsaLibrary() {}
#endif

}  // namespace rw
