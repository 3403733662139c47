/*
 * Leaves a stain where food or drink lands: a copy of the stain template with a random picture,
 * sized to the landed unit's sprite and coloured with the average of its texture.
 */
#include "behaviours/props/RestaurantBackgroundComponent.h"

#include "engine/core/Random.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

namespace {

/// Transparent pixels count too, so a stain comes out partly see-through.
Color AverageOf(const Bitmap& pixels) {
    // Each channel is averaged by itself: one opaque red pixel and one clear black pixel give red
    // 0.5 and alpha 0.5.
    Color sum{0, 0, 0, 0};
    for (const Pixel& each : pixels.pixels) {
        const Color colour = each.ToColor();
        sum.r += colour.r, sum.g += colour.g, sum.b += colour.b, sum.a += colour.a;
    }
    const auto count = static_cast<float>(pixels.pixels.size());
    return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

}  // namespace

void RestaurantBackgroundComponent::AddToFloor(Unit& landed) {
    const int type = unit_parts::TypeOf(landed);
    if (type != ItemType::kFood && type != ItemType::kDrink) return;
    const Ref<SpriteRenderer> food = unit_parts::Sprite(landed.Entity());
    if (!food || !food->sprite || !food->sprite->GetTexture() || !goStain || spStainType.empty()) return;
    const Bitmap pixels = food->sprite->GetTexture()->ReadPixels();
    // AverageOf divides by the number of pixels, so an empty bitmap must stop here.
    if (pixels.pixels.empty()) return;

    Object& stain = Instantiate(*goStain);
    stain.SetActive(true);
    if (const Ref<SpriteRenderer> picture = stain.GetComponent<SpriteRenderer>()) {
        picture->sprite = random::Pick(spStainType);
        picture->color = AverageOf(pixels);
        picture->size = Vec2(food->WorldBounds().Size());
    }
    stain.SetParent(Entity());
    // Placed after the parent is set, so the stain ends up at the unit's position whatever
    // parenting did to it.
    stain.SetPosition(landed.Entity().Position());
}

}  // namespace rt
