#pragma once
// PNG files of RGBA pictures (screenshots, reference images).
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

/// Writes width x height RGBA pixels, top row first; false with a reason naming the path on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);
/// Reads a PNG as RGBA; false with a reason naming the path on failure.
bool readPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba, std::string& error);

}  // namespace rw
