/*
 * Prepares a unit's visual parts at creation and hands them out later. Creation collects the
 * skeletal effects below the unit, hides them with the particle template, and picks the first as
 * the current Effect.
 */
#include "functions/devices/FunctionSprite.h"

#include "engine/anim/ParticleSystem.h"

namespace rt {

void FunctionSprite::Fields(FieldVisitor& field) {
    field("AllState", AllState);
    field("AllBackground", AllBackground);
    field("AllClip", AllClip);
    field("ParticalPosition", ParticalPosition);
    field("ParticalGame", ParticalGame);
    field("AllChildGame", AllChildGame);
    field("Effect", Effect);
    field("HeadPosition", HeadPosition);
    field("MovePosition", MovePosition);
    field("IsMove", IsMove);
    field("planID", planID);
}

void FunctionSprite::OnCreate() {
    // Copies of the particle template stand in front of the point they are put at.
    if (ParticalPosition) {
        Vec3 point = ParticalPosition->LocalPosition();
        point.z -= 1;
        ParticalPosition->SetLocalPosition(point);
    }
    for (const Ref<SkeletonAnimation>& skeleton : Entity().GetComponentsInChildren<SkeletonAnimation>()) {
        // The search also returns a skeleton on the unit itself; without this test the unit would
        // deactivate its own object.
        if (&skeleton->Entity() == &Entity()) continue;
        effects.push_back(skeleton);
        skeleton->Entity().SetActive(false);
    }
    // A skeleton found below replaces the Effect set in the template; with none found, the
    // template's choice stays and is hidden next.
    if (!effects.empty()) Effect = effects.front()->Entity();
    if (Effect) Effect->SetActive(false);
    if (ParticalGame) ParticalGame->SetActive(false);
}

// Only changes which object Effect refers to; nothing is shown or hidden here, and a bad index or
// an empty entry keeps the current one.
void FunctionSprite::SetEffect(int index) {
    if (index >= 0 && index < static_cast<int>(effects.size()) && effects[index]) Effect = effects[index]->Entity();
}

// The checked access throws for an index outside the list, negative ones included.
Vec3 FunctionSprite::GetChildPosition(int index) const { return AllChildGame.at(index)->Position(); }

void FunctionSprite::ChangePaiticleColor(Color color) {
    if (!ParticalGame) return;
    for (const Ref<ParticleSystem>& particles : ParticalGame->GetComponentsInChildren<ParticleSystem>()) {
        particles->startColor = color;
    }
}

}  // namespace rt
