/*
 * Saves and loads 8-bit RGBA pictures as PNG through the stb libraries, whose implementations are
 * compiled into this unit and so must not be defined in another.
 */
#include "platform/render/image_file.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace rw {

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, std::string& error) {
    // Widened before multiplying so large sizes do not overflow int; surplus bytes are ignored.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) {
        error = path + ": no picture to write (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        error = path + ": cannot write the PNG file";
        return false;
    }
    return true;
}

bool readPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string& error) {
    int channels = 0;
    // Four channels are forced whatever the file holds; opaque files get alpha 255.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = path + ": cannot read the PNG file (" + stbi_failure_reason() + ")";
        return false;
    }
    rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace rw
