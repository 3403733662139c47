// Freezing a thing into an ice block, and melting the block at a fire.
//
// The ice block's `GifeBoxFunction::TargetGame` and the thing's `FunctionCompent::IceGame` link the two. A thing
// that was frozen before keeps its block, so freezing it again makes no new one.
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"

namespace rt::pair {
namespace {

/// The ice block template that a frozen thing turns into.
constexpr std::int64_t kIceBlock = 4068;

/// The thing glides onto the freezer's surface, then fades into its block.
constexpr float kGlideSeconds = 0.5f;
constexpr float kFadeSeconds = 2;
/// A block melts this long after it lands on a burning fire.
constexpr float kMeltSeconds = 1;

void Sparkle(Vec3 at) { EffectsManager::Inst->Play(Effect::kSparkle, at, Vec3(1)); }

/// The thing's own block, or a new one with the block's own cases.
Ref<Object> IceBlockFor(Object& thing) {
    const Ref<FunctionCompent> state = thing.GetComponent<FunctionCompent>();
    if (state && state->IceGame) return state->IceGame;
    const Ref<Unit> block = NewUnit(kIceBlock, true);
    if (!block) return nullptr;
    if (FunctionManager::Inst) FunctionManager::Inst->InstanGameIceGame(block->Entity(), thing);
    return block->Entity();
}

/// The thing turns into its ice block, which remembers what is inside.
void TurnToIce(Object& thing, const Ref<SpriteRenderer>& picture) {
    if (picture) picture->color.a = 1;
    FunctionCompent& state = thing.GetOrAddComponent<FunctionCompent>();
    const Ref<Object> ice = IceBlockFor(thing);
    if (!ice) return;
    ice->GetOrAddComponent<GifeBoxFunction>().TargetGame = thing;
    ice->SetParent(thing.Parent());
    Sparkle(thing.Position());
    state.SetIceGame(ice, false);
    state.ChangeToIce();
}

/// A routine of the fire's: it ends if the fire leaves the room first.
Routine MeltLater([[maybe_unused]] FunctionCompent& fire, Ref<Object> ice) {
    co_await Seconds(kMeltSeconds);
    if (!ice) co_return;
    ice->GetOrAddComponent<GifeBoxFunction>().ChangeToTarget();
    Sparkle(ice->Position());
}

}  // namespace

Next Freeze(const PairCall& call) {
    log::Debug("Case1: ====80");
    const Ref<PlatformComponent> shelf = call.beTrigger.GetComponentInChildren<PlatformComponent>(Inactive::kInclude);
    if (!shelf || HasActiveChild(shelf->Entity())) return Next::kEndCall;
    // A block put back into the freezer stays the one block: frozen again, it would melt only into another block.
    if (AssetIdOf(call.trigger) == kIceBlock) return Next::kEndCall;
    const Ref<Object> thing = call.trigger;
    const Ref<SpriteRenderer> picture = PartRenderer(call.trigger, "sprite");
    Sequence freezing = tween::NewSequence(thing).Append(tween::Move(thing, shelf->Entity().Position(), kGlideSeconds));
    if (picture) {
        Color clear = picture->color;
        clear.a = 0;
        freezing = freezing.Append(tween::Value(
            picture, [picture] { return picture->color; }, [picture](Color c) { picture->color = c; }, clear,
            kFadeSeconds));
    }
    // However the glide and fade end, the thing freezes.
    freezing.OnKill({thing, [thing, picture] { TurnToIce(*thing, picture); }});
    return Next::kSecondCase;
}

Next MeltIce(const PairCall& call) {
    log::Debug("===82");
    if (AssetIdOf(call.trigger) == kIceBlock && call.beFun && call.beFun->IsDrippy)
        MeltLater(*call.beFun, call.trigger);
    return Next::kSecondCase;
}

}  // namespace rt::pair
