/*
 * Keeps a picture either as a stored file or as pixels in memory; changes to the pixels set a flag
 * that makes the texture cache upload them again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace rt {

Texture& Texture::Create(Bitmap pixels) {
    Texture& texture = CreateAsset<Texture>();
    texture.SetPixels(std::move(pixels));
    return texture;
}

void Texture::Fields(FieldVisitor& field) {
    field("file", file_);
    field("width", width_);
    field("height", height_);
}

void Texture::SetPixels(Bitmap pixels) {
    // Without this, `ReadPixels` would go on decoding the old file.
    file_ = nullptr;
    width_ = pixels.width;
    height_ = pixels.height;
    pixels_ = std::move(pixels);
    changed_ = true;
}

void Texture::SetPixels(int left, int top, const Bitmap& part) {
    // Checked against the pixels in memory, which a texture loaded from a file lacks, so a part
    // with any size throws there.
    if (left < 0 || top < 0 || left + part.width > pixels_.width || top + part.height > pixels_.height) {
        throw std::out_of_range("the part lies outside the texture");
    }
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(part.pixels.begin() + y * part.width, part.width,
                    pixels_.pixels.begin() + (top + y) * width_ + left);
    }
    changed_ = true;
}

Bitmap Texture::ReadPixels() const { return file_ ? Bitmap::FromWebP(file_()) : pixels_; }

}  // namespace rt
