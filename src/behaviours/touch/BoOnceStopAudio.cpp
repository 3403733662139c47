/*
 * Subscribes the stop to the event that `touchType` holds at creation.
 */
#include "behaviours/touch/BoOnceStopAudio.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoOnceStopAudio::OnCreate() { touch::Subscribe(goTouch, touchType, {this, &BoOnceStopAudio::OnTouch}); }

}  // namespace rt
