/*
 * Links one fire prop to the shared switch of them all. Creation enters the prop in the registry,
 * and a touch goes to the registry's `Ergodic` instead of changing this prop directly. The
 * registry then calls `PlayEffect` or `StopEffect` back on each member, this one included.
 */
#include "behaviours/props/FireControlObject.h"

#include "behaviours/props/FireHydrantComponent.h"
#include "behaviours/props/SceneRegistry.h"
#include "behaviours/touch/TouchTypes.h"

namespace rt {

void FireControlObject::Fields(FieldVisitor& field) {
    field("skeletonName", skeletonName);
    field("skeleton", skeleton);
    field("goTouchs", goTouchs);
    field("touchType", touchType);
    field("source", source);
    field("fireHydrantComponent", fireHydrantComponent);
}

void FireControlObject::OnCreate() {
    // A prop with nothing to touch never joins the registry, so the others' touches do not light
    // it either.
    if (goTouchs.empty()) return;
    fireHydrantComponent = scene_registry::Join<FireHydrantComponent>();
    fireHydrantComponent->AddFireControlObject(*this);
    source = GetComponent<AudioSource>();
    // Needs `source` found first, or the sound would not be stopped.
    StopEffect();
    SubscribeTouchTypes(Entity(), goTouchs, touchType, [this] { OnTouch(); });
}

void FireControlObject::OnDisable() { scene_registry::Dissolve(fireHydrantComponent); }

void FireControlObject::OnTouch() {
    if (fireHydrantComponent) fireHydrantComponent->Ergodic();
}

void FireControlObject::PlayEffect() {
    if (source) {
        source->SetLoop(true);
        source->Play();
    }
    // A prop without flames still has its sound, which is why this test comes after it.
    if (skeletonName.empty() || !skeleton) return;
    skeleton->Entity().SetActive(true);
    skeleton->SetAnimation(0, skeletonName, true);
}

void FireControlObject::StopEffect() {
    if (source) {
        source->SetLoop(false);
        source->Stop();
    }
    if (skeletonName.empty() || !skeleton) return;
    skeleton->SetEmptyAnimation(0, 0);
    skeleton->Entity().SetActive(false);
}

}  // namespace rt
