/*
 * Turns drag events from `goTouch` into pouring: the start and end of a drag switch the water and
 * the tilt, and the frames between look for a pit to grow.
 */
#include "behaviours/props/Kettle.h"

#include "behaviours/props/Pit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void Kettle::OnCreate() {
    if (water) water->SetActive(false);
    const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr;
    if (!touch) return;
    touch->DragBegin.Subscribe(this, &Kettle::StartPouring);
    touch->DragEnd.Subscribe(this, &Kettle::StopPouring);
    touch->UpdateDrag.Subscribe(this, &Kettle::Pour);
}

void Kettle::StartPouring() {
    if (!water) return;
    water->SetActive(true);
    if (const Ref<ParticleSystem> drops = water->GetComponent<ParticleSystem>()) drops->Play();
    Entity().SetLocalEulerAngles({0, 0, kTiltDegrees});
}

void Kettle::StopPouring() {
    if (!water) return;
    water->SetActive(false);
    Entity().SetLocalEulerAngles({0, 0, 0});
}

void Kettle::Pour() {
    if (!colid) return;
    const Bounds spout = colid->WorldBounds();
    // The box has the size of the spout's bounds and is swept 10 units down, over the "Platform"
    // layer only.
    for (const RaycastHit& hit :
         physics::BoxCastAll(spout.Center(), spout.Size(), 0, physics::kDown, kReach, Layer("Platform"))) {
        const Ref<Pit> pit = hit.collider->GetComponent<Pit>();
        if (pit && (pit->State() == PlantState::Seed || pit->State() == PlantState::Show)) {
            pit->Grow();
            // One pit at most grows per frame. This repeats while the can is held, and `Pit::Grow`
            // itself ignores calls during a running growth.
            return;
        }
    }
}

}  // namespace rt
