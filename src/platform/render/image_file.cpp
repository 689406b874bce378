/*
 * Moves RGBA pictures between memory and PNG files through the stb libraries, whose function
 * bodies are compiled here.
 */
#include "platform/render/image_file.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace rw {

Status writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying keeps large pictures from overflowing int. A longer
    // buffer passes; its tail is ignored.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4)
        return Failure{path + ": no picture to write (" + std::to_string(w) + "x" + std::to_string(h) + ")"};
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4))
        return Failure{path + ": cannot write the PNG file"};
    return {};
}

Result<RgbaImage> readPng(const std::string& path) {
    RgbaImage image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!data) return Failure{path + ": cannot read the PNG file (" + stbi_failure_reason() + ")"};
    // The pixels are copied out so that stb's own buffer can be freed.
    image.rgba.assign(data, data + size_t(image.width) * size_t(image.height) * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace rw
