// Cases that make units: they appear where the case says and drop onto whatever lies below.
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/Unit.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/OwnCases.h"

namespace rt::own {
namespace {

/// A cash machine pays out a note at most this often.
constexpr float kCashMachineRest = 0.2f;
constexpr std::int64_t kBanknote = 1217;

/// The instant camera's flash and the photo it prints.
constexpr Vec3 kFlashScale{0.2f, 0.2f, 0.5f};
constexpr std::int64_t kPhoto = 3290;

/// The pieces of a unit that breaks up land a little apart.
constexpr float kScatterLeft = -0.1f, kScatterRight = 0.11f;
constexpr std::size_t kPieceField = 0, kCountField = 1;

constexpr std::int64_t kTapSpawn = 1511;

/// The two halves of a split unit, either side of where it stood.
constexpr float kHalfApart = 0.1f;

/// A unit that drops from `at`; nothing when the asset has no pool.
Ref<Unit> Drop(Vec3 at, std::int64_t assetId) { return FunctionRule::Creative(at, assetId, true); }

}  // namespace

void CashMachine(const Touch& touch) {
    FunctionCompent& state = touch.State();
    log::Debug("{}=====>", Case::kCashMachine);
    if (!state.ATMTimeState(kCashMachineRest)) return;
    if (state.PlayPicture()) {
        const Ref<Unit> banknote = Drop(NeededPart(touch.target, "background").Position(), kBanknote);
        if (!banknote) return;
        FunctionManager::Inst->InstanGame(*banknote);
        state.SetEffectPlayATM();
    }
    state.PlayATMMusic();
}

void InstantCamera(const Touch& touch) {
    const Vec3 lens = NeededPart(touch.target, "sprite").Position();
    EffectsManager::Inst->Play(Effect::kSplash, lens, kFlashScale);
    const Ref<Unit> photo = Drop(lens, kPhoto);
    if (!photo) return;
    const Ref<SpriteRenderer> print = NeededPart(photo->Entity(), "sprite").GetComponent<SpriteRenderer>();
    if (print) print->sprite = FunctionRule::GetPicture(random::Pick(Picture::kPhotos));
    touch.State().PlayMusic(false, Case::kInstantCamera);
}

void BreakIntoUnits(const Touch& touch) {
    const std::vector<std::string> fields = Fields(touch.Parameter(Case::kBreakIntoUnits));
    const Vec3 from = NeededPart(touch.target, "sprite").Position();
    touch.State().PlayMusic(false, Case::kBreakIntoUnits);
    FunctionManager::Inst->Destroy(touch.target);
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    const int count = WholeNumber(field(kCountField), Case::kBreakIntoUnits);
    if (count < 1) return;
    const std::int64_t piece = AssetNumber(field(kPieceField), Case::kBreakIntoUnits);
    for (int made = 0; made < count; ++made) {
        if (!Drop(from + Vec3(random::Range(kScatterLeft, kScatterRight), 0, 0), piece)) return;
    }
}

// What is laid gets its own cases at once, so that it answers what it is brought to without waiting for the room to
// load again.
void SpawnOnTap(const Touch& touch) {
    const Ref<Unit> laid = Drop(NeededPart(touch.target, "sprite").Position(), kTapSpawn);
    if (laid) FunctionManager::Inst->InstanGame(*laid);
}

void SplitInTwo(const Touch& touch) {
    if (!touch.Is(TriggerType::kUp)) return;
    const Vec3 at = touch.target.Position();
    FunctionRule::PlaySkeletonById(Effect::kSparkle, at, 1);
    const auto [left, right] = touch.State().GetTarget(Case::kSplitInTwo);
    if (!Drop(at - Vec3(kHalfApart, 0, 0), left) || !Drop(at + Vec3(kHalfApart, 0, 0), right)) return;
    touch.State().ChangeGoods(true);
}

}  // namespace rt::own
