/*
 * Toggles an oven between open and shut on a mouse release relayed from its door. `OnStart`
 * collects and hides the shelves that `ShowShelves` later switches.
 */
#include "behaviours/props/KaoxiangFunction.h"

#include "engine/anim/Animator.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

void KaoxiangFunction::OnStart() {
    for (const Ref<PlatformComponent>& shelf : Entity().GetComponentsInChildren<PlatformComponent>()) {
        Platform.push_back(Ref<Object>(shelf->Entity()));
        shelf->Entity().SetActive(false);
    }
}

void KaoxiangFunction::OnEnable() {
    if (!Door) return;
    // The relay is added on enabling and destroyed on disabling, so switching the oven off and on
    // does not stack up handlers.
    MouseEvent& relay = Door->AddComponent<MouseEvent>();
    relay.onUpEvent = {this, &KaoxiangFunction::ListenMouseUp};
    relay_ = relay;
}

void KaoxiangFunction::OnDisable() {
    if (relay_) Destroy(relay_);
}

void KaoxiangFunction::ListenMouseUp(Object&) {
    if (const Ref<Animator> animator = Door ? Door->GetComponent<Animator>() : nullptr)
        animator->Play(IsOpen ? "1" : "0");
    // `IsOpen` still holds the old value here: false plays "0" and shows the shelves, and only
    // then becomes true.
    ShowShelves(!IsOpen);
    IsOpen = !IsOpen;
}

void KaoxiangFunction::ShowShelves(bool shown) {
    for (const Ref<Object>& shelf : Platform)
        if (shelf) shelf->SetActive(shown);
}

}  // namespace rt
