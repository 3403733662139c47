/*
 * Builds a tinted drop under a unit's picture part and hands it to the unit's function state,
 * which keeps it for later use.
 */
#include "functions/helpers/DropPicture.h"

#include <optional>

#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/FxNames.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionRule.h"

namespace rt {
namespace {
constexpr const char* kPictureKey = "sprite";
}  // namespace

void AddDropPicture(Object& unit, FunctionCompent& state, const std::string& hexColour) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    const Ref<Object> picture = parts ? parts->Get<Object>(kPictureKey) : nullptr;
    if (!picture) return;
    Object& drop = Object::Create(Picture::kDrop, *picture);
    SpriteRenderer& renderer = drop.AddComponent<SpriteRenderer>();
    renderer.sprite = FunctionRule::GetPicture(Picture::kDrop);
    // Text that does not parse as a colour is no error: the renderer keeps the colour it was
    // created with.
    if (const std::optional<Color> colour = ParseColor("#" + hexColour)) renderer.color = *colour;
    const Ref<SpriteRenderer> below = picture->GetComponent<SpriteRenderer>();
    // A sprite 2 units high puts the drop at y = 1; without a renderer or a sprite it sits at the
    // part's origin.
    const float height = below && below->sprite ? below->sprite->LocalBounds().Size().y : 0;
    drop.SetLocalPosition({0, height / 2, 0});
    state.SetChildGame(drop, false);
}

}  // namespace rt
