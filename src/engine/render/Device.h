#pragma once

#include <span>

#include "engine/os/Window.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace rt {

/// Puts paintings on the window, through OpenGL ES 2.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    ~Device();

    /// Starts a picture that will use those textures: the background within the viewport, and black bars around it.
    void Begin(PixelRect viewport, Color background, std::span<const Ref<Texture>> textures);
    /// Marks where the painting is at least half opaque, for the masked shapes that follow.
    void DrawMasks(const Painter& masks);
    /// How the lit batches of a painting are shaded; the others keep their colours.
    struct Lighting {
        Color ambient = kWhite;   ///< Multiplies them, unless
        bool byLightMap = false;  ///< they take the light that `Illuminate` painted.
    };
    void Draw(const Painter& painting, Lighting lighting);
    /// Unlit.
    void Draw(const Painter& painting);
    /// Paints the light of `ambient` plus the glows, and multiplies what has been drawn so far by it.
    void Illuminate(Color ambient, const Painter& glows);
    Bitmap ReadViewport() const;

    int drawCalls = 0, triangles = 0;  ///< Since `Begin`.

private:
    struct Program {
        explicit Program(const char* fragmentSource);
        Program(const Program&) = delete;
        ~Program();

        void Use(Color tint) const;
        /// For a program that reads the light map: where the picture lies in the window.
        void UseLightMap(unsigned lightMap, PixelRect viewport) const;

        unsigned name;
    };

    void Upload(std::span<const Painter::ScreenVertex> vertices);
    void DrawRange(int first, int count);
    void DrawUnclipped(const Painter& painting);
    void Clip(const Bounds& screenRect) const;

    Program plain_, cutOut_, lit_;
    TextureCache textures_;
    unsigned vertexBuffer_ = 0, lightMap_ = 0, lightFrame_ = 0;
    PixelRect viewport_;
};

}  // namespace rt
