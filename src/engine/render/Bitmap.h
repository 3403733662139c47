#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel.
    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, in rows from the top left.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {});
    /// Throws when the bytes are no still WebP picture. Safe on any thread.
    static Bitmap FromWebP(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    Bitmap Crop(int left, int top, int cropWidth, int cropHeight) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace rt
