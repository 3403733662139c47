/*
 * Runs a door's opening and closing as timed routines over a skeletal animation that stands in for
 * a still picture. The starters without arguments stop the running sequence before they store the
 * next one. The routines go through the three-argument SetPlay for each animation, and SetStop
 * brings the still picture back.
 */
#include "functions/devices/WashingMachineFunction.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

Ref<Object> WashingMachineFunction::Part(const char* key) const {
    return GetComponent<NamedReferences>()->Get<Object>(key);
}

void WashingMachineFunction::SetPlay() {
    sequence_.Stop();
    sequence_ = Opening();
    // Set at once and not when the routine ends, so a reader sees the new state while the door is
    // still moving.
    IsOpen = true;
}

void WashingMachineFunction::SetClose() {
    sequence_.Stop();
    sequence_ = Closing();
    IsOpen = false;
}

Routine WashingMachineFunction::Opening() {
    SetPlay(kOpen, kClose, false);
    co_await Seconds(kOpenSeconds);
    // The door stands open and the drum keeps turning.
    SetPlay(kTurning, kOpen, true);
}

Routine WashingMachineFunction::Closing() {
    SetPlay(kClose, kTurning, false);
    co_await Seconds(kCloseSeconds);
    SetStop();
}

int WashingMachineFunction::SetPlay(int PlayNum, int Yest, bool loop) {
    log::Debug("{}", PlayNum);
    EffectGame->SetActive(true);
    Part("sprite")->SetActive(false);
    // The touch area stays when the picture that carries it hides.
    Part("drag")->SetParent(Entity());
    SkeletonAnimation& machine = *EffectGame->GetComponent<SkeletonAnimation>();
    const auto& animations = machine.skeleton->Animations();
    const std::string name = animations.at(static_cast<std::size_t>(PlayNum)).name;
    // Each animation runs on the track of its own number, so starting one does not replace the
    // last. Opening therefore clears track 3 when it starts animation 0.
    machine.ClearTrack(Yest);
    machine.SetAnimation(PlayNum, name, loop);
    Part("Platform")->SetActive(false);
    // Halves round to even.
    const int ReTime = static_cast<int>(std::nearbyint(machine.AnimationSeconds(name)));
    // A length of 2.5 seconds gives 2, and one of 0.4 gives 0.
    return ReTime;
}

void WashingMachineFunction::SetStop() {
    const Ref<Object> sprite = Part("sprite");
    sprite->SetActive(true);
    Part("drag")->SetParent(*sprite);
    EffectGame->SetActive(false);
    Part("Platform")->SetActive(true);
}

}  // namespace rt
