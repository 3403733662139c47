#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace rt {

class SpriteRenderer;

/// The room editor's background strip: the current background's pieces side by side from x 0, which give the
/// editor camera its measures, and the reference picture over them.
class EditorBackground final : public Component {
public:
    Ref<SpriteRenderer> reference;
    std::vector<Ref<Object>> transforms;  ///< The pieces.

    void Fields(FieldVisitor& field) override;

    /// In pixels.
    float Height() const { return _height; }
    float Width() const { return _width; }

    /// Lays out `sprites` anew, and shows `sprite` as the reference picture.
    void Changed(const std::vector<Ref<Sprite>>& sprites, Ref<Sprite> sprite);

private:
    float _height = 0, _width = 0;
};

}  // namespace rt
