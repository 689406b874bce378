#pragma once
// PNG files of RGBA pictures (screenshots, reference images).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/result.hpp"

namespace rw {

/// width x height RGBA pixels, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Writes width x height RGBA pixels, top row first; the reason names the path on failure.
Status writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
/// Reads a PNG as RGBA; the reason names the path on failure.
Result<RgbaImage> readPng(const std::string& path);

}  // namespace rw
