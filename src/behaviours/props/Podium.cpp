/*
 * Subscribes each step's surface to its own handler, skipping unset surfaces; Cheer then ignores
 * units that are no characters and plays the step's animation once on track 0.
 */
#include "behaviours/props/Podium.h"

#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void Podium::OnCreate() {
    if (plaform1) plaform1->AddCallBack.Subscribe(this, &Podium::Play1);
    if (plaform2) plaform2->AddCallBack.Subscribe(this, &Podium::Play2);
    if (plaform3) plaform3->AddCallBack.Subscribe(this, &Podium::Play3);
}

void Podium::Cheer(Unit& unit, const Ref<SkeletonAnimation>& step, const char* animation) {
    if (!unit_parts::IsCharacter(unit) || !step) return;
    step->SetAnimation(0, animation, false);
}

}  // namespace rt
