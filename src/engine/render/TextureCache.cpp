/*
 * Keeps the graphics card's copies in step with the textures a picture uses. `Prepare` marks what
 * is listed, drops released or destroyed copies, then decodes on worker threads and uploads on the
 * calling one; `Bind` works only for textures that went through it. The flags it reads and sets
 * live in the textures themselves.
 */
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Guard.h"

namespace rt {
namespace {

Bitmap ReadPremultiplied(const Texture& texture) {
    try {
        Bitmap bitmap = texture.ReadPixels();
        for (Pixel& pixel : bitmap.pixels) {
            if (pixel.a == 255) continue;
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
            pixel.r = (pixel.r * pixel.a + 127) / 255;
            pixel.g = (pixel.g * pixel.a + 127) / 255;
            pixel.b = (pixel.b * pixel.a + 127) / 255;
        }
        return bitmap;
    } catch (...) {
        // Adds the texture's name and keeps the cause nested inside.
        std::throw_with_nested(std::runtime_error("cannot load the texture " + texture.Name()));
    }
}

void FillBoundTexture(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

}  // namespace

unsigned NewGlTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter expects mipmaps, which are not made here. OpenGL ES 2 also
    // requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

TextureCache::TextureCache() : white_(NewGlTexture()) { FillBoundTexture(Bitmap(1, 1, kWhite)); }

TextureCache::~TextureCache() {
    for (const auto& [id, copy] : copies_) glDeleteTextures(1, &copy.name);
    glDeleteTextures(1, &white_);
}

void TextureCache::Prepare(std::span<const Ref<Texture>> textures) {
    std::vector<Texture*> missing;
    for (const Ref<Texture>& texture : textures) {
        texture->expendable_ = false;
        if (texture->loaded_ && !texture->changed_) continue;
        // Marked before loading, so a texture listed twice is loaded once, and one that fails is
        // not tried again for every picture.
        texture->loaded_ = true;
        texture->changed_ = false;
        missing.push_back(texture.Get());
    }
    // Must follow the loop, which has cleared the release mark of every listed texture; only
    // unlisted ones can still carry it.
    DropUnused();
    Load(missing);
}

void TextureCache::Bind(Ref<Texture> texture) const {
    // `at` throws for a texture that has no copy.
    glBindTexture(GL_TEXTURE_2D, texture ? copies_.at(texture->EngineId()).name : white_);
}

void TextureCache::DropUnused() {
    std::erase_if(copies_, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.texture && !copy.texture->expendable_) return false;
        // Makes the next `Prepare` that lists the texture load it again.
        if (copy.texture) copy.texture->loaded_ = false;
        glDeleteTextures(1, &copy.name);
        return true;
    });
}

void TextureCache::Load(std::span<Texture* const> textures) {
    // No more are under way than there are cores, which also bounds the memory that a room's loading takes.
    const std::size_t mostAtOnce = std::max(std::thread::hardware_concurrency(), 1u);
    std::deque<std::future<Bitmap>> underWay;
    auto next = textures.begin();
    for (Texture* texture : textures) {
        for (; next != textures.end() && underWay.size() < mostAtOnce; ++next) {
            // Only stored files are worth a thread; pixels in memory are read on this thread when
            // `get` is called.
            const auto launch = (*next)->file_ ? std::launch::async : std::launch::deferred;
            underWay.push_back(std::async(launch, ReadPremultiplied, std::cref(**next)));
        }
        Bitmap pixels;
        // Jobs start and are collected in the same order, so the front one belongs to `texture`. A
        // failure leaves `pixels` empty.
        Guard([&] { pixels = underWay.front().get(); });
        underWay.pop_front();
        // A single texel stands in for a failed or empty picture, so `Bind` still finds a copy.
        if (pixels.pixels.empty()) pixels = Bitmap(1, 1);
        Upload(*texture, pixels);
    }
}

void TextureCache::Upload(Texture& texture, const Bitmap& pixels) {
    Copy& copy = copies_[texture.EngineId()];
    // A name of 0 marks an entry just made by the lookup; a changed texture keeps its name and is
    // refilled.
    if (!copy.name) copy = {texture, NewGlTexture()};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    FillBoundTexture(pixels);
}

}  // namespace rt
