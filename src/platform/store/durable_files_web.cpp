#include <emscripten.h>

#include "platform/store/durable_files.hpp"

namespace rw {

namespace {
// The page's start-up script (web/pre.js) mounts the saves folder from IndexedDB and owns the copying;
// a program without it (the tests under node write real files) has nothing more to do.
EM_JS(void, keep_written_files, (), {
    if (Module["keepWrittenFiles"]) Module["keepWrittenFiles"]();
});
}  // namespace

void keepWrittenFiles() { keep_written_files(); }

}  // namespace rw
