#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt::pack {

/// Texels as 0xAARRGGBB with straight alpha, rows from the top.
struct Image {
    Image(int width, int height) : width(width), height(height), texels(size_t(width) * size_t(height)) {}

    uint32_t& At(int x, int y) { return texels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return texels[size_t(y) * size_t(width) + size_t(x)]; }

    int width;
    int height;
    std::vector<uint32_t> texels;
};

/// Draws an SVG document stretched over `width` × `height` texels.
Image Rasterise(const std::string& svg, int width, int height);

/// A lossless WebP file.
std::string EncodeStill(Image image);

/// An animated WebP file of SVG documents.
std::string EncodeClip(const std::vector<std::string>& frames, int width, int height, double framesPerSecond);

}  // namespace rt::pack
