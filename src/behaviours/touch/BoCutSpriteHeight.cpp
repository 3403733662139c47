/*
 * Hooks the cut to the release of `goTouch` when the component is created.
 */
#include "behaviours/touch/BoCutSpriteHeight.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoCutSpriteHeight::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoCutSpriteHeight::OnTouchUp});
}

}  // namespace rt
