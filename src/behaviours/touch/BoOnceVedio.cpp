/*
 * Connects the tap; `videoClip` is read at each tap, so a swap in between counts.
 */
#include "behaviours/touch/BoOnceVedio.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoOnceVedio::OnCreate() { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceVedio::OnTouchUp}); }

}  // namespace rt
