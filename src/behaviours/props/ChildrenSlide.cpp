#include "behaviours/props/ChildrenSlide.h"

#include <algorithm>

#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void ChildrenSlide::OnCreate() {
    if (!platform) return;
    platform->AddCallBack.Subscribe(this, &ChildrenSlide::AddCallBack);
    platform->RemoveCallBack.Subscribe(this, &ChildrenSlide::RemoveCallBack);
}

void ChildrenSlide::AddCallBack(Unit& rider, PlatformComponent&) {
    if (!pos || !topPos) return;
    const float foot = pos->Position().y;
    const float height = topPos->Position().y - foot;
    // Laid on a slide with no height, or below its foot, it is at the foot already.
    const float seconds = height != 0 ? std::max(0.0f, time * (rider.Position().y - foot) / height) : 0;
    tween::Move(rider.Entity(), pos->Position(), seconds);
    if (const Ref<PlayerComponent> player = rider.GetComponent<PlayerComponent>()) {
        // The stand-up belongs to its rider, so that taking one child off the slide leaves another's as it is.
        seq = tween::NewSequence(Ref<Instance>(rider.Entity()))
                  .AppendInterval(seconds)
                  .AppendCallback(std::function<void()>([player] {
                      if (player) player->Reste();
                  }));
    }
}

// Ends the ride and the rider's own stand-up with it.
void ChildrenSlide::RemoveCallBack(Unit& rider, PlatformComponent&) { tween::Kill(rider.Entity()); }

}  // namespace rt
