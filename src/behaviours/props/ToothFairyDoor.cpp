/*
 * Switches the collider of `goTouch` with the room's light: on when the lights open, off when they
 * close. It subscribes to suns that wake later and also takes up one that is already active,
 * setting the collider from the present state.
 */
#include "behaviours/props/ToothFairyDoor.h"

#include "engine/physics/Collider2D.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/SunMoonComponent.h"

namespace rt {

void ToothFairyDoor::OnCreate() {
    SunMoonComponent::Woken().Subscribe(this, &ToothFairyDoor::ListenTo);
    // A sun that is put away (the map's, while a room is shown) tells nothing.
    const Ref<SunMoonComponent> sunMoon = SunMoonComponent::Inst;
    if (!sunMoon || !sunMoon->Entity().IsActiveInHierarchy()) return;
    ListenTo(*sunMoon);
    SetTouchable(!GlobalLight::Inst().isSun);
}

void ToothFairyDoor::ListenTo(SunMoonComponent& sunMoon) {
    // The same sun may arrive both from `OnCreate` and by waking; a second subscription is
    // avoided.
    if (heard_ == Ref(sunMoon)) return;
    heard_ = sunMoon;
    sunMoon.openLightCallBack.Subscribe(this, [this] { SetTouchable(true); });
    sunMoon.closeLightCallBack.Subscribe(this, [this] { SetTouchable(false); });
}

void ToothFairyDoor::SetTouchable(bool touchable) {
    if (!goTouch) return;
    if (const Ref<Collider2D> collider = goTouch->GetComponent<Collider2D>()) collider->SetEnabled(touchable);
}

}  // namespace rt
