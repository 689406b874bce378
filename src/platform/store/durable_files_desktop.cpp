#include "platform/store/durable_files.hpp"

namespace rw {

void keepWrittenFiles() {}

}  // namespace rw
