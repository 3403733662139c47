/*
 * Drives an added `BoOnceSke` with the animation that `isOpen` selects.
 */
#include "behaviours/touch/BoSke.h"

#include "engine/core/Log.h"

namespace rt {

void BoSke::OnCreate() {
    onceSke = Entity().AddComponent<BoOnceSke>();
    onceSke->ske = ske;
    touch::SubscribeEachTraced(goTouch, touchType, {this, &BoSke::OnTouch}, Entity(), ObjectStateType::kUp);
    // Shows the starting state without flipping `isOpen`; `onceSke` must have its skeleton by now.
    Play();
}

void BoSke::Play() {
    log::Debug("Play===>");
    if (!onceSke) return;
    if (isOpen) {
        onceSke->Play(openSkeName, openLoop);
    } else {
        onceSke->Play(closeSkeName, closeLoop);
    }
}

}  // namespace rt
