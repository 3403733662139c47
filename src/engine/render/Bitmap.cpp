/*
 * Turns float colours into bytes, decodes WebP into rows of RGBA pixels, cuts rectangles out of
 * them and writes PNG files. Bad input and failed writes are reported by exceptions.
 */
#include "engine/render/Bitmap.h"

#include <webp/decode.h>

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>

namespace rt {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are caught first,
// because converting an out-of-range float to a byte is undefined; NaN fails both tests and gives
// 0.
std::uint8_t ToByte(float channel) {
    if (channel >= 1) return 255;
    return channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

Bitmap Bitmap::FromWebP(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) throw std::runtime_error("not a WebP picture");
    Bitmap bitmap(width, height);
    // The header's size has already fixed the buffer, and the row stride is in bytes: 4 per pixel.
    if (!WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()),
                            bitmap.pixels.size() * sizeof(Pixel), width * static_cast<int>(sizeof(Pixel)))) {
        throw std::runtime_error("a damaged WebP picture");
    }
    return bitmap;
}

Bitmap Bitmap::Crop(int left, int top, int cropWidth, int cropHeight) const {
    if (std::min({left, top, cropWidth, cropHeight}) < 0 || left + cropWidth > width || top + cropHeight > height) {
        throw std::out_of_range("the rectangle lies outside the picture");
    }
    Bitmap part(cropWidth, cropHeight);
    for (int y = 0; y < cropHeight; ++y) {
        std::copy_n(pixels.begin() + (top + y) * width + left, cropWidth, part.pixels.begin() + y * cropWidth);
    }
    return part;
}

void Bitmap::SavePng(const std::string& path) const {
    // The stride of 0 tells the writer that rows are packed without gaps.
    if (!stbi_write_png(path.c_str(), width, height, sizeof(Pixel), pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace rt
