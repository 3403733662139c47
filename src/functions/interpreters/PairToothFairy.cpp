// The tooth fairy: a tooth held over her shuts her eyes and opens her mouth; dropped, it goes in, and what its case
// names drops out in its place. A job of the pair interpreter that reaches up to the fairy's own components.
#include <optional>

#include "behaviours/props/ToothFaeryBlink.h"
#include "behaviours/props/ToothFairy.h"
#include "engine/anim/Tween.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionManager.h"
#include "functions/helpers/ActionCase.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt::pair {
namespace {

/// The tooth tips toward her mouth as it is held over her.
constexpr float kTipDegrees = 60;
/// Swallowing: the tooth slides twice its way to the mouth a second, shrinking as it goes.
constexpr float kSwallowSeconds = 0.5f;
constexpr float kSlideSpeed = 2;
constexpr float kChewSeconds = 1;
constexpr float kGiftEffectSeconds = 0.5f;
/// What she gives back comes out below her, and a moment later falls to what lies below.
constexpr float kGiftDrop = 2;
constexpr float kGiftSeconds = 0.01f;
constexpr float kFallDelay = 0.01f;

/// Her eyes shut and her mouth open, or the other way round with the blinking going again.
void Expect(ToothFairy& fairy, bool waiting) {
    fairy.ShowMouth(waiting);
    const Ref<ToothFaeryBlink> eyes = fairy.GetComponent<ToothFaeryBlink>();
    if (!eyes) return;
    eyes->isBlink = !waiting;
    if (waiting) {
        eyes->EyeClose();
    } else {
        eyes->EyeOpen();
    }
}

void HoldOverFairy(const PairCall& call, ToothFairy& fairy) {
    const Callback<> eat{call.beTrigger, [] { GameObjectAudio::PlayEffect(Sound::kEat); }};
    ActionCase::Inst->SetAwake(call.trigger, eat, kTipDegrees, 0);
    Expect(fairy, true);
    // Taken away again without being dropped, the tooth leaves her as she was.
    if (const Ref<ObjectDragRealComponent> drag = call.trigger.GetComponent<ObjectDragRealComponent>()) {
        drag->Act = {fairy, [fairy = Ref(fairy)] { Expect(*fairy, false); }};
    }
}

/// The gift stands in front of her, below her mouth, and then drops onto what lies below.
void GiveBack(std::int64_t giftId, ToothFairy& fairy) {
    Object& her = fairy.Entity();
    const Ref<Unit> gift = UnitManager::Inst->Create(giftId);
    if (!gift) return;
    gift->SetPosition(her.Position());
    gift->Entity().SetParent(her.Parent());
    gift->Entity().SetSiblingIndex(her.SiblingIndex() + 1);
    gift->Init(true);
    if (FunctionManager::Inst) FunctionManager::Inst->InstanGame(*gift);
    const Vec3 at = gift->Position();
    tween::Move(gift->Entity(), {at.x, at.y - kGiftDrop, 0}, kGiftSeconds);
    if (const Ref<ObjectStateRealComponent> touch = gift->GetComponent<ObjectStateRealComponent>()) {
        tween::After(kFallDelay, {touch, [touch] { touch->Fall(); }});
    }
}

void Swallowed(const Ref<ToothFairy>& fairy, const Ref<Object>& tooth, const Ref<Object>& toothPicture,
               std::optional<std::int64_t> giftId) {
    if (toothPicture) toothPicture->SetLocalScale(Vec3(1));
    if (const Ref<Unit> eaten = tooth ? tooth->GetComponent<Unit>() : nullptr) UnitManager::Inst->Remove(*eaten);
    if (!fairy) return;
    const Ref<FunctionCompent> state = fairy->GetComponent<FunctionCompent>();
    if (giftId && state) {
        if (const Ref<Object> sparkle = Part(fairy->Entity(), "CreateEffect"); sparkle && fairy->sprMouth) {
            state->SetEffectPlayOn(*sparkle, fairy->sprMouth->Entity().Position(), false, true, kGiftEffectSeconds);
        }
        GiveBack(*giftId, *fairy);
    }
    Expect(*fairy, false);
}

void Swallow(const PairCall& call, ToothFairy& fairy) {
    if (!fairy.sprMouth || !call.beFun) return;
    const Vec3 mouth = fairy.sprMouth->Entity().Position();
    const Vec3 way = mouth - call.trigger.Position();
    if (const Ref<Object> chew = Part(call.beTrigger, "EatEffect")) {
        call.beFun->SetEffectPlayOn(*chew, mouth, false, true, kChewSeconds);
    }
    fairy.ShowMouth(false);
    std::optional<std::int64_t> giftId;
    if (call.triFun) giftId = ParseInt64(call.triFun->GetCaseType(call.case1));
    if (giftId == 0) giftId.reset();
    const Ref<Object> tooth = call.trigger, picture = Part(call.trigger, "sprite");
    call.beFun->UpdateTimeCase(
        kSwallowSeconds, [fairy = Ref(fairy), tooth, picture, giftId] { Swallowed(fairy, tooth, picture, giftId); },
        [tooth, picture, way] {
            if (!tooth) return;
            const float step = time::Delta();
            tooth->SetPosition(tooth->Position() + kSlideSpeed * way * step);
            if (picture) picture->SetLocalScale(picture->LocalScale() - Vec3(step));
        });
}

}  // namespace

void FeedToothFairy(const PairCall& call) {
    const Ref<ToothFairy> fairy = call.beTrigger.GetComponent<ToothFairy>();
    if (!fairy) return;
    if (call.IsDrag()) HoldOverFairy(call, *fairy);
    if (call.IsDragEnd()) Swallow(call, *fairy);
}

}  // namespace rt::pair
