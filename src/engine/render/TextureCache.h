#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace rt {

/// A new OpenGL texture, smoothly filtered and clamped at its edges; it is left bound.
unsigned NewGlTexture();

/// The graphics card's copies of textures, with premultiplied alpha.
class TextureCache {
public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Before a picture is drawn with `textures`: drops the copies of released and destroyed textures, and brings in
    /// what is missing, decoding in parallel. One that cannot be decoded is reported once and shows nothing.
    void Prepare(std::span<const Ref<Texture>> textures);
    /// Plain white for no texture.
    void Bind(Ref<Texture> texture) const;

private:
    struct Copy {
        Ref<Texture> texture;
        unsigned name = 0;
    };

    void DropUnused();
    void Load(std::span<Texture* const> textures);
    void Upload(Texture& texture, const Bitmap& pixels);

    std::unordered_map<int, Copy> copies_;  ///< By the texture's engine id.
    unsigned white_;
};

}  // namespace rt
