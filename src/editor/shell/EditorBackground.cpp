/*
 * Rebuilds the row of background pieces from nothing at each change, using the running width as
 * the place of the next piece, and then swaps the reference picture.
 */
#include "editor/shell/EditorBackground.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace rt {

void EditorBackground::Fields(FieldVisitor& field) {
    field("reference", reference);
    field("transforms", transforms);
}

void EditorBackground::Changed(const std::vector<Ref<Sprite>>& sprites, Ref<Sprite> sprite) {
    for (const Ref<Object>& piece : transforms) Destroy(piece);
    transforms.clear();
    _width = _height = 0;
    for (const Ref<Sprite>& shown : sprites) {
        if (!shown) continue;
        Object& piece = Object::Create("piece-" + std::to_string(transforms.size()), &Entity());
        // All in world units of the first piece, as the pieces of one picture share their density.
        piece.SetPosition({_width / kPixelsPerUnit, 0, Entity().Position().z});
        piece.AddComponent<SpriteRenderer>().sprite = shown;
        transforms.push_back(&piece);
        // Widths add up but the height is that of the tallest piece: 1000 x 750 and 500 x 800
        // pixels give 1500 x 800, with the second piece starting at pixel 1000.
        _width += shown->PixelSize().x;
        _height = std::max(_height, shown->PixelSize().y);
    }
    if (reference) {
        reference->sprite = sprite;
        reference->Entity().SetLocalScale(Vec3(1));
    }
}

}  // namespace rt
