#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

/// A bottle with a picture inside: each time it lands in a pond, the picture is one of four things, picked at random.
class DriftBottle final : public ObjectDragRealComponent {
public:
    Ref<SpriteRenderer> sprTarget;  ///< The picture in the bottle.
    std::vector<std::int64_t> targetIdArr{5483, 5484, 3984, 3979};

    void Fields(FieldVisitor& field) override;

    void layDownPlatformAction(PlatformComponent& platformComponent) override;

private:
    static constexpr Vec2 kPictureSize{0.25f, 0.25f};
};

}  // namespace rt
