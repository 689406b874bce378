// An input script or walkthrough, read step by step.
#include <cstdint>
#include <string>

#include "app/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)app::InputScript::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml");
    return 0;
}
