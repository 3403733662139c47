#include "behaviours/props/ToothFairy.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "framework/core/Init.h"
#include "framework/units/GameObjectRoot.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

bool InGame() { return Scene::Current().Name() == Init::kSceneName; }

}  // namespace

void ToothFairy::OnEnable() {
    if (!InGame() || !sprToothFairy) return;
    const Ref<Object> body = sprToothFairy->Entity();
    const Vec3 at = body->LocalPosition();
    body->SetLocalPosition({at.x, minY, at.z});
    seq = tween::NewSequence(this)
              .Append(tween::LocalMoveY(body, maxY, kBobSeconds).SetEase(Ease::kLinear))
              .Append(tween::LocalMoveY(body, minY, kBobSeconds).SetEase(Ease::kLinear));
    seq.SetLoops(kEndless);
}

void ToothFairy::OnDisable() {
    if (InGame()) seq.Kill();
    // What she answered while carried goes back as she leaves, as for every dragged unit.
    ObjectDragRealComponent::OnDisable();
}

void ToothFairy::LayDown() {
    // The feedback that she gave while carried ends with her drop, as anyone's does.
    const Callback<> undo = std::exchange(Act, nullptr);
    undo();
    Unit& fairy = OwnUnit();
    if (PlatformHelper::CheckRayCast(GetCastPos(), fairy).type == LayDownType::kLimit) {
        LayDownLimit();
        return;
    }
    Object& room = GameObjectRoot::RootScene();
    fairy.Entity().SetParent(room, Keep::kWorldPose);
    fairy.Entity().SetAsLastSibling();
}

void ToothFairy::ShowMouth(bool open) {
    if (sprMouth) sprMouth->sprite = open ? spOpenMouth : spCloseMouth;
}

}  // namespace rt
