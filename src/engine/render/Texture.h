#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"
#include "engine/scene/Asset.h"

namespace rt {

/// A picture that can be drawn. A stored one is decoded when it is first shown, and again after a release.
class Texture final : public Asset {
public:
    /// A new texture that the scene owns.
    static Texture& Create(Bitmap pixels);

    void Fields(FieldVisitor& field) override;

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Replaces the picture, and the size with it.
    void SetPixels(Bitmap pixels);
    /// Replaces a part of a picture that was made from pixels.
    void SetPixels(int left, int top, const Bitmap& part);
    /// Decodes a stored picture anew on every call. Empty for a texture without a picture.
    Bitmap ReadPixels() const;

    /// Whether the renderer holds the decoded picture.
    bool IsLoaded() const { return loaded_; }
    /// Takes effect with the next picture drawn, which tells whether the texture is still in use.
    void ReleaseIfUnused() override { expendable_ = true; }

private:
    friend class Painter;
    friend class TextureCache;

    Payload file_;
    Bitmap pixels_;
    int width_ = 0, height_ = 0;
    bool loaded_ = false;
    bool changed_ = false;  ///< Since the renderer took the picture.
    bool expendable_ = false;
    std::uint64_t painting_ = 0;  ///< The last painting that listed this texture.
};

}  // namespace rt
