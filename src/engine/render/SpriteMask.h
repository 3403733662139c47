#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rt {

/// An unseen shape: where its sprite is at least half opaque. Any drawable may show only inside the masks of the
/// scene, or only outside them (`Drawable::maskInteraction`).
class SpriteMask final : public Component {
public:
    Ref<Sprite> sprite;

    void Fields(FieldVisitor& field) override { field("sprite", sprite); }
};

}  // namespace rt
