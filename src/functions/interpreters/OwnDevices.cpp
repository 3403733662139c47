// Cases of furniture and devices that open and close, fold out, move or burn.
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/helpers/DragPhysics.h"
#include "functions/interpreters/OwnCases.h"

namespace rt::own {
namespace {

/// The sofa bed: the sofa, and its bed part, which a tap also unfolds and folds.
constexpr std::int64_t kSofa = 1467, kSofaBedPart = 1468;
/// Where the bed part stands, from the sofa.
constexpr Vec3 kBedBehindSofa{0.064f, 0.507f, 0.02f};
constexpr float kFoldSeconds = 0.66f, kUnfoldSeconds = 0.6f;
constexpr const char* kFolding = "1-0";
constexpr const char* kUnfolding = "0-1";

/// The animator state in which a cupboard is closed.
constexpr int kClosed = 1;

constexpr const char* kOpening = "guan-kai";
constexpr const char* kClosing = "kai-guan";

/// The campfire's two effects, and the one animation that each plays.
constexpr int kEmbers = 0, kFlames = 1;
constexpr const char* kFireAnimation = "animation";
/// What a fire melts: the ice block that a frozen thing turns into.
constexpr std::int64_t kIceBlock = 4068;

/// A folding unit keeps whether it is folded in its local scale z.
constexpr float kFoldedDepth = 1, kUnfoldedDepth = 0.9f;
constexpr float kFoldSlideSeconds = 0.05f;
constexpr float kDepthTolerance = 1e-4f;

/// The sofa whose bed a tap works: the touched one, or for the bed part the first sofa of the room.
Ref<FunctionCompent> SofaOf(const Touch& touch) {
    if (AssetIdOf(touch.target) != kSofaBedPart) return touch.state;
    const Ref<Unit> sofa = UnitManager::Inst->GetUnitByAsset(kSofa);
    return sofa ? sofa->GetComponent<FunctionCompent>() : nullptr;
}

/// Whether the sofa and its bed part are both there and empty, and still.
bool MayFold(FunctionCompent& sofa) {
    if (sofa.IsActiveAndEnabled() || !sofa.ChildGame) return false;
    const Ref<Object> seat = PartOf(sofa.Entity(), "Platform"), bed = PartOf(*sofa.ChildGame, "Platform");
    return seat && bed && !HoldsUnits(*seat) && !HoldsUnits(*bed);
}

/// Ice blocks on the fire's surface give back what they froze.
void MeltIce(Object& fire) {
    const Ref<Object> surfaces = PartOf(fire, "Platform");
    if (!surfaces || surfaces->ChildCount() == 0) return;
    for (const Ref<Object>& laid : surfaces->Child(0).Children()) {
        if (!laid->IsActiveSelf() || AssetIdOf(*laid) != kIceBlock) continue;
        laid->GetOrAddComponent<GifeBoxFunction>().ChangeToTarget();
        EffectsManager::Inst->Play(Effect::kSparkle, laid->Position());
    }
}

}  // namespace

void SofaBed(const Touch& touch) {
    log::Error("沙发床");
    const Ref<FunctionCompent> sofa = SofaOf(touch);
    if (!sofa || !MayFold(*sofa)) return;
    sofa->PlayMusic(false, Case::kSofaBed);
    if (sofa->IsPlayingOwn()) {
        sofa->SetGameActive(kBedBehindSofa);
        return sofa->SetEffectPlayGrow(true, false, kFoldSeconds, kFoldSeconds, kFolding, [sofa] {
            sofa->SetEffectStop();
            sofa->SetIsPlayingOwn(false);
        });
    }
    sofa->SetEffectPlayGrow(true, false, kUnfoldSeconds, kUnfoldSeconds, kUnfolding, [sofa] {
        sofa->SetGameActive(kBedBehindSofa);
        sofa->SetEffectStop();
        sofa->SetIsPlayingOwn(true);
    });
}

void OpenCloseSaved(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (state.IsPlayingOwn()) return;
    state.SetIsPlayingOwn(true);
    state.IsSaveChange = true;
    state.ChangeCase = Case::kOpenCloseSaved;
    // Closed, what lies inside is hidden with its surfaces, and nothing can be laid in or taken out.
    if (state.PlayAnimatorAuto() == kClosed) return ShowSurfaces(touch.target, false);
    state.IsSaveChange = false;
    state.ChangeCase = Case::kNone;
    ShowSurfaces(touch.target, true);
}

void TimedMove(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (state.IsPlayingOwn()) return;
    state.SetIsPlayingOwn(true);
    state.PlayMove_I(Case::kTimedMove);
}

// The busy flag is the open state. Left open, the room is saved with this case to play again, so that the thing opens
// again as the room comes back.
void OpenCloseAnimation(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kUp) || state.PlayingPrefeb) return;
    state.PlayingPrefeb = true;
    const Ref<FunctionCompent> self = state;
    state.SetEffectPlayNamed(state.IsPlayingOwn() ? kClosing : kOpening, false, [self] {
        const bool open = !self->IsPlayingOwn();
        self->SetIsPlayingOwn(open);
        self->IsSaveChange = open;
        self->ChangeCase = open ? Case::kOpenCloseAnimation : Case::kNone;
        self->PlayingPrefeb = false;
    });
}

// Whether the fire burns is kept in the drip flag.
void Campfire(const Touch& touch) {
    log::Error("篝火");
    if (!touch.Is(TriggerType::kUp)) return;
    FunctionCompent& state = touch.State();
    const bool wasBurning = state.IsDrippy;
    state.IsDrippy = !wasBurning;
    state.PlayMusic(false, Case::kCampfire);
    const Ref<FunctionSprite> sprites = touch.target.GetComponent<FunctionSprite>();
    if (sprites && sprites->Effect) sprites->Effect->SetActive(false);
    if (sprites) sprites->SetEffect(wasBurning ? kEmbers : kFlames);
    state.SetEffectPlayNamed(kFireAnimation, !wasBurning, {});
    if (!wasBurning) MeltIce(touch.target);
}

void FoldOut(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kUp) || state.IsPlayingOwn()) return;
    const Ref<DragPhysics> slide = touch.target.GetComponentInChildren<DragPhysics>();
    const Ref<Object> surfaces = PartOf(touch.target, "Platform");
    if (!slide || !surfaces) return;
    const Vec3 by = slide->Entity().LocalPosition(), at = touch.target.LocalPosition();
    Vec3 scale = touch.target.LocalScale();
    const bool folded = std::abs(scale.z - kFoldedDepth) < kDepthTolerance;
    if (!folded && HoldsUnits(*surfaces)) return;
    const float way = folded ? 1.0f : -1.0f;
    tween::LocalMove(touch.target, {at.x + way * by.x, at.y + way * by.y, 0}, kFoldSlideSeconds);
    surfaces->SetActive(folded);
    scale.z = folded ? kUnfoldedDepth : kFoldedDepth;
    touch.target.SetLocalScale(scale);
    state.SetIsPlayingOwn(true);
    const Ref<FunctionCompent> self = state;
    state.WaitTimeCase(kFoldSlideSeconds, [self] { self->SetIsPlayingOwn(false); });
}

}  // namespace rt::own
