// Receptacles that take in what lands on them: a bin that swallows it, and a holder that shows a new picture.
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/helpers/DragPhysics.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"
#include "interaction/surfaces/MoveComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt::pair {
namespace {

/// The bin swallows in half a second, its picture shrinking at half its size a second, then gulps.
constexpr float kSwallowSeconds = 0.5f;
constexpr float kShrinkPerSecond = 0.5f;
constexpr float kGulpScale = 1.2f;
constexpr float kGulpSeconds = 0.25f;

/// The holder shows its picture of a full holder this long, then says so.
constexpr float kFullPictureSeconds = 3;
/// The music that the holder owns for this case number plays when it is done.
constexpr int kDoneMusicCase = Case::kFillUnderDispenser;

/// Where the bin's opening is: the marker in its template, or else its own place.
float MouthHeight(const Object& bin) {
    const Ref<DragPhysics> mouth = bin.GetComponentInChildren<DragPhysics>();
    return mouth ? mouth->Entity().Position().y : bin.Position().y;
}

void ShowPicture(const Ref<SpriteRenderer>& sprite, const Ref<SpriteRenderer>& mask, const Ref<Sprite>& picture) {
    if (sprite) sprite->sprite = picture;
    if (mask) mask->sprite = picture;
}

/// The dropped unit joins the holder's surface in the holder's column.
void PlaceInHolder(Object& dropped, Object& holder) {
    const Ref<PlatformComponent> surface = PlatformUnder(holder);
    const Ref<Unit> unit = dropped.GetComponent<Unit>();
    if (!surface || !unit) return;
    surface->Add(unit);
    dropped.SetParent(surface->Entity());
    PlatformHelper::SortChild(dropped);
    Vec3 at = dropped.Position();
    at.x = holder.Position().x;
    dropped.SetPosition(at);
}

Routine KeepFullPicture(FunctionCompent& holder, Ref<SpriteRenderer> sprite, Ref<SpriteRenderer> mask,
                        Ref<Sprite> picture) {
    co_await Seconds(kFullPictureSeconds);
    holder.PlayMusic(false, kDoneMusicCase);
    holder.SetIsPlayingOwn(false);
    ShowPicture(sprite, mask, picture);
}

}  // namespace

Next TakeInAndRemove(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    if (call.beFun) call.beFun->PlayMusic(false, Case::kBin);
    const Ref<SpriteRenderer> picture = call.trigger.GetComponentInChildren<SpriteRenderer>();
    if (call.beFun && picture) {
        call.beFun->UpdateTimeCase(kSwallowSeconds, nullptr, [picture] {
            if (!picture || picture->Entity().LocalScale().x < 0) return;
            picture->Entity().SetLocalScale(picture->Entity().LocalScale() - Vec3(kShrinkPerSecond * time::Delta()));
        });
    }
    const Ref<Object> dropped = call.trigger, bin = call.beTrigger;
    const Vec3 mouth{bin->Position().x, MouthHeight(*bin), 0};
    tween::NewSequence(bin)
        .Append(tween::Move(dropped, mouth, kSwallowSeconds))
        .AppendCallback(std::function<void()>([dropped, picture] {
            if (picture) picture->Entity().SetLocalScale(Vec3(1));
            if (dropped) FunctionManager::Inst->Destroy(*dropped);
        }))
        .Append(tween::Scale(bin, Vec3(kGulpScale), kGulpSeconds))
        .Append(tween::Scale(bin, Vec3(1), kGulpSeconds));
    return Next::kSecondCase;
}

Next TakeInWithPicture(const PairCall& call) {
    if (!call.triFun || !call.beFun || call.beFun->IsPlayingOwn()) return Next::kSecondCase;
    const std::int64_t pictureId = AssetIdIn(call.beFun->GetCaseType(Case::kTakeIn), Case::kTakeIn);
    const Ref<SpriteRenderer> sprite = PartRenderer(call.beTrigger, "sprite"),
                              mask = PartRenderer(call.beTrigger, "mask");
    if (!sprite || !mask) return Next::kSecondCase;
    const Ref<Sprite> picture = UnitManager::Inst->GetUnitSprit(pictureId);
    ShowPicture(sprite, mask, picture);

    // The dropped unit is the one seen moving in.
    MoveComponent& mover = call.trigger.GetOrAddComponent<MoveComponent>();
    mover.StartTo(call.trigger.Position(), call.beTrigger.Position(), MoveMode::MoveTowards);
    mover.onMoveEnd({call.beTrigger, [dropped = Ref(call.trigger), holder = Ref(call.beTrigger)] {
                         if (dropped && holder) PlaceInHolder(*dropped, *holder);
                     }});
    call.beFun->SetIsPlayingOwn(true);
    KeepFullPicture(*call.beFun, sprite, mask, picture);
    return Next::kSecondCase;
}

}  // namespace rt::pair
