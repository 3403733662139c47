/*
 * Hooks the release of the touch object to the round of pictures, then shows the starting `idx`
 * without waiting for a tap.
 */
#include "behaviours/touch/BoSwichSprite.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoSwichSprite::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoSwichSprite::OnTouchUp});
    ShowSp();
}

}  // namespace rt
