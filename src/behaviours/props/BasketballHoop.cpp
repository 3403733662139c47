#include "behaviours/props/BasketballHoop.h"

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
    if (platformComponent) platformComponent->AddCallBack.Subscribe(this, &BasketballHoop::AddToPlatform);
}

void BasketballHoop::AddToPlatform(Unit& ball, PlatformComponent& hoop) {
    const Ref<Unit> thrown(ball);
    const Ref<PlatformComponent> from(hoop);
    Sequence shot = tween::NewSequence(Ref<Instance>(*this));
    for (const Step& step : kThrow) shot.Append(tween::LocalMove(thrown->Entity(), step.to, step.seconds));
    shot.AppendCallback(std::function<void()>([thrown, from] {
        if (!thrown) return;
        if (from) from->Remove(thrown);
        thrown->Entity().SetParent(GameObjectRoot::RootScene());
    }));
}

}  // namespace rt
