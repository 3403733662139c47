/*
 * Binds the picture change to the release of `goTouch` at creation.
 */
#include "behaviours/touch/BoOnceChangeSprite.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoOnceChangeSprite::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceChangeSprite::OnTouchUp});
}

}  // namespace rt
