#include "behaviours/props/BasketballHoop.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "framework/units/GameObjectRoot.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {
namespace {

/// The throw, in the hoop's local space: over the back of the rim, across, into the net and down out of it.
struct Step {
    Vec3 to;
    float seconds;
};
constexpr Step kThrow[] = {
    {{-0.2f, 0.52f, 0}, 0.2f},
    {{0.24f, 0.53f, 0}, 0.3f},
    {{0, 0.25f, 0}, 0.2f},
    {{0, -2.77f, 0}, 0.5f},
};

}  // namespace

void BasketballHoop::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &BasketballHoop::AddToPlatform);
    platformComponent->RemoveCallBack.Subscribe(this, &BasketballHoop::RemoveByPlatform);
}

void BasketballHoop::AddToPlatform(Unit& ball, PlatformComponent& hoop) {
    std::erase_if(throws_, [](const auto& entry) { return !entry.first; });
    EndThrow(ball);
    const Ref<Unit> thrown(ball);
    const Ref<PlatformComponent> from(hoop);
    Sequence shot = tween::NewSequence(Ref<Instance>(*this));
    for (const Step& step : kThrow) shot.Append(tween::LocalMove(thrown->Entity(), step.to, step.seconds));
    shot.AppendCallback(std::function<void()>([this, thrown, from] {
        if (!thrown) return;
        // Through the net: forgotten, not killed, since this very callback is the throw's last step.
        std::erase_if(throws_, [&thrown](const auto& entry) { return entry.first == thrown; });
        if (from) from->Remove(thrown);
        thrown->Entity().SetParent(GameObjectRoot::RootScene());
    }));
    throws_.emplace_back(thrown, shot);
}

// Picked up, or moved off by anything else, in mid-throw: the rest of the throw would carry the ball away from
// wherever it went and drop it into the room from there.
void BasketballHoop::RemoveByPlatform(Unit& ball, PlatformComponent&) { EndThrow(ball); }

bool BasketballHoop::EndThrow(const Unit& ball) {
    const auto found = std::ranges::find_if(throws_, [&ball](const auto& entry) { return entry.first.Get() == &ball; });
    if (found == throws_.end()) return false;
    found->second.Kill();
    throws_.erase(found);
    return true;
}

}  // namespace rt
