/*
 * Ties the tint to the release of `goTouch` at creation.
 */
#include "behaviours/touch/BoOnceSpriteColor.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoOnceSpriteColor::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceSpriteColor::OnTouchUp});
}

}  // namespace rt
