#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace rt {

struct TextLayout;

/// Where something shows, with regard to the sprite masks. Stored as "none", "inside" or "outside".
enum class MaskInteraction { kNone, kInside, kOutside };
std::span<const std::string_view> EnumNames(MaskInteraction);

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< From 0 to 1, from the bottom left.
    Color color = kWhite;
};

/// Takes shapes in drawing order, drops those off the screen and gathers the rest into batches. Y is up. A shape
/// without a texture is a plain colour.
class Painter {
public:
    static constexpr Bounds kWholeTexture{{0, 0}, {1, 1}};

    /// A corner of a triangle as the graphics card takes it: in screen pixels, with premultiplied alpha.
    struct ScreenVertex {
        Vec2 position, uv;
        Pixel color;
    };
    /// A run of triangles that one draw call can do.
    struct Batch {
        Ref<Texture> texture;
        MaskInteraction masking;
        Bounds clip;
        int first, count;
        bool lit = true;  ///< Taken by the world's light; false for what shines by itself.
    };

    Painter() { Clear(); }

    /// From the space of the shapes that follow to the world. In the overlay the world is the screen, in pixels.
    void SetTransform(const Affine& localToWorld);
    /// From the world to screen pixels.
    void SetView(const Affine& worldToScreen);
    void SetMasking(MaskInteraction masking) { masking_ = masking; }
    /// Whether the shapes that follow take the world's light.
    void SetLit(bool lit) { lit_ = lit; }
    /// Until the matching `PopClip`, nothing shows outside this rectangle of screen pixels. Clips nest.
    void PushClip(Bounds screenRect);
    void PopClip() { clips_.pop_back(); }

    void DrawRect(Bounds rect, Color color, Ref<Texture> texture = nullptr, Bounds uv = kWholeTexture);
    /// The corners go round the shape.
    void DrawQuad(const std::array<Vertex, 4>& corners, Ref<Texture> texture = nullptr);
    /// Three vertices a triangle.
    void DrawTriangles(std::span<const Vertex> vertices, Ref<Texture> texture = nullptr);
    /// At its own size in world units, with its pivot on the origin.
    void DrawSprite(const Sprite& sprite, Color color) { DrawSprite(sprite, sprite.LocalBounds(), color); }
    /// Fills `rect`. `unitsPerPixel` sizes borders and tiles: 1 where the shapes are measured in logical pixels.
    void DrawSprite(const Sprite& sprite, Bounds rect, Color color, DrawMode mode = DrawMode::kSimple,
                    float unitsPerPixel = 1 / kPixelsPerUnit);
    void DrawText(const TextLayout& text, Color color);

    // For the renderer

    /// Starts a new painting. `density` is how many real pixels a screen pixel will cover, along one side.
    void Clear(float density = 1);
    const std::vector<ScreenVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Those of shapes off the screen too: they are decoded with the rest, so that panning never stalls.
    const std::vector<Ref<Texture>>& Textures() const { return textures_; }

private:
    void Use(Ref<Texture> texture);
    bool IsVisible(std::span<const ScreenVertex> shape) const;
    ScreenVertex ToScreen(const Vertex& vertex) const;
    void AddQuad(const ScreenVertex (&corners)[4], Ref<Texture> texture);
    /// Makes room for more vertices, in the last batch if that is of the same kind.
    ScreenVertex* Extend(int count, Ref<Texture> texture);

    Affine view_, toScreen_;
    MaskInteraction masking_ = MaskInteraction::kNone;
    bool lit_ = true;
    std::vector<Bounds> clips_;  ///< The first is the screen.
    float density_ = 1;
    std::uint64_t painting_ = 0;
    std::vector<ScreenVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Ref<Texture>> textures_;
};

}  // namespace rt
