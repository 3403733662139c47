#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace rt {

/// One background set of the room editor: a room background's item template, its wide picture in pieces from left
/// to right, and a picture that may be laid over the room to place things by.
class EditorRuntimeBackground final : public Component {
public:
    Ref<Object> backgroundItem;
    std::vector<Ref<Sprite>> spriteRenderers;
    Ref<Sprite> reference;  ///< Optional.

    void Fields(FieldVisitor& field) override {
        field("backgroundItem", backgroundItem);
        field("spriteRenderers", spriteRenderers);
        field("reference", reference);
    }
};

}  // namespace rt
