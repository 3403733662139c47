/*
 * Draws a random entry of `sps` into `image` whenever the component is enabled, keeping no record
 * of earlier picks.
 */
#include "framework/ui/QuitRoomComponent.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace rt {

void QuitRoomComponent::Fields(FieldVisitor& field) {
    field("sps", sps);
    field("image", image);
}

void QuitRoomComponent::OnEnable() { image->sprite = random::Pick(sps); }

}  // namespace rt
