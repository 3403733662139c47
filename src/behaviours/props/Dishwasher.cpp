/*
 * Drives the washer as a cycle of animations in which the skeleton's own events do the follow-up
 * work. A tap flips `isOpen` and plays the matching transition; the end of the starting transition
 * brings on the running loop, its sound and the hiding of the racks, while the beginning of the
 * stopping one changes the sound.
 */
#include "behaviours/props/Dishwasher.h"

#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void Dishwasher::OnCreate() {
    if (const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr)
        touch->Up.Subscribe(this, &Dishwasher::OnTouch);
    if (!ske) return;
    ske->Complete.Subscribe(this, &Dishwasher::Completed);
    ske->Start.Subscribe(this, &Dishwasher::Started);
    // Comes after both subscriptions, so that the handlers are in place for this first transition
    // too.
    Play();
}

void Dishwasher::OnTouch() {
    isOpen = !isOpen;
    Play();
}

void Dishwasher::Play() {
    if (!ske) return;
    if (isOpen) {
        ske->SetAnimation(0, kStart, false);
    } else {
        ske->SetAnimation(0, kStop, false);
        ShowRacks(true);
    }
}

void Dishwasher::ShowRacks(bool shown) {
    for (const Ref<PlatformComponent>& rack : platformComponents)
        if (rack) rack->Entity().SetActive(shown);
}

void Dishwasher::Completed(const TrackEntry& entry) {
    // The running loop and the stopping transition complete as well; without this test they would
    // set the washer running again.
    if (entry.name != kStart) return;
    if (ado) {
        ado->SetClip(clipOpen);
        ado->SetLoop(true);
        ado->Play();
    }
    ske->SetAnimation(0, kRunning, true);
    ShowRacks(false);
}

void Dishwasher::Started(const TrackEntry& entry) {
    if (entry.name != kStop || !ado) return;
    ado->SetClip(clipClose);
    ado->SetLoop(false);
    ado->Play();
}

}  // namespace rt
