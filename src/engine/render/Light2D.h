#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Component.h"

namespace rt {

class Painter;

/// Stored as "global" or "local".
enum class LightType { kGlobal, kLocal };
std::span<const std::string_view> EnumNames(LightType);

/// What stands on this layer shines by itself: a lit window, a lamp, the moon. No light darkens it.
inline constexpr const char* kGlowLayer = "Glow";

/// The world's colours are multiplied by the global light (white when there is none) plus the local lights that
/// reach them, up to their full brightness. What stands on the layer `kGlowLayer` keeps its own colours.
class Light2D final : public Component {
public:
    LightType type = LightType::kLocal;
    Color color = kWhite;
    float intensity = 1;
    /// A local light is at full strength within `innerRadius` and fades out at `radius`, in its object's space.
    float innerRadius = 0, radius = 1;

    void Fields(FieldVisitor& field) override;

    /// The colour times the intensity.
    Color Strength() const;
    /// Paints what a local light adds, in the object's own space.
    void DrawGlow(Painter& painter) const;
};

}  // namespace rt
