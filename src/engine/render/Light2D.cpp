/*
 * Holds a light's settings and paints a local light's glow as a disc of quads, sector by sector
 * and ring by ring. The colour stays the same throughout and only alpha fades outwards.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace rt {
namespace {

constexpr int kSectors = 24;
constexpr int kFadingRings = 6;

Vec2 SectorEdge(int sector) {
    const float angle = 2 * kPi * static_cast<float>(sector) / kSectors;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

std::span<const std::string_view> EnumNames(LightType) {
    static constexpr std::string_view kNames[] = {"global", "local"};
    return kNames;
}

void Light2D::Fields(FieldVisitor& field) {
    field("type", type);
    field("color", color);
    field("intensity", intensity);
    field("innerRadius", innerRadius);
    field("radius", radius);
}

Color Light2D::Strength() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1}; }

void Light2D::DrawGlow(Painter& painter) const {
    // Ring 0 is the edge of the full-strength core, whose centre counts as ring -1.
    const auto corner = [&](Vec2 direction, int ring) {
        if (ring < 0) return Vertex{.color = Strength()};
        // Halfway out, at ring 3, alpha is 1 - 0.25 * 2 = 0.5; the curve is flat at both ends, so
        // neither rim shows as an edge.
        const float out = static_cast<float>(ring) / kFadingRings;
        Color faded = Strength();
        faded.a = 1 - out * out * (3 - 2 * out);
        return Vertex{.position = direction * Lerp(std::min(innerRadius, radius), radius, out), .color = faded};
    };
    for (int sector = 0; sector < kSectors; ++sector) {
        // The modulo ends the last sector on exactly the first one's edge, which rounding in the
        // angle could miss.
        const Vec2 from = SectorEdge(sector), to = SectorEdge((sector + 1) % kSectors);
        for (int ring = -1; ring < kFadingRings; ++ring) {
            // In the core both `ring` corners fall on the centre, so the quad shrinks to a
            // triangle.
            painter.DrawQuad({corner(from, ring), corner(from, ring + 1), corner(to, ring + 1), corner(to, ring)});
        }
    }
}

}  // namespace rt
