/*
 * Listens for a release on the door while enabled and switches the door between two animator
 * states. OnDisable destroys the relay that OnEnable added, so each enabling works with one of its
 * own.
 */
#include "functions/devices/SongBingMenFunction.h"

#include "engine/anim/Animator.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

void SongBingMenFunction::OnEnable() {
    if (goSprite) goSprite->SetActive(false);
    MouseEvent& relay = goDoor->AddComponent<MouseEvent>();
    relay.onUpEvent = {this, &SongBingMenFunction::PlayChangeDoor};
    mouse = relay;
}

void SongBingMenFunction::OnDisable() {
    if (mouse) Destroy(mouse);
}

void SongBingMenFunction::PlayChangeDoor(Object&) {
    // isOpen still holds the state before the touch here, so false plays nameOpen.
    goDoor->GetComponent<Animator>()->Play(isOpen ? nameClose : nameOpen);
    isOpen = !isOpen;
}

}  // namespace rt
