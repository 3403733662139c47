// Pair cases of liquids: a cup filled under a dispenser, a bottle poured into a container, a holder filled.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/fx/ParticalManager.h"
#include "framework/units/GameObjectRoot.h"
#include "functions/cases/Case.h"
#include "functions/devices/ColorContainer.h"
#include "functions/helpers/ActionCase.h"
#include "functions/helpers/FunctionReferenceTable.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"

namespace rt::pair {
namespace {

constexpr const char* kSmoke = "ParticalEffect/Smoke";
constexpr float kSteamSeconds = 5;
/// Where steam rises: just in front of a cup's liquid, and over a container.
constexpr Vec3 kCupSteamAt{0, 0, -0.1f};
constexpr Vec3 kContainerSteamAt{0, 0.5f, -0.1f};

/// A bottle tilts this far to pour; a third field of 1 tilts it the other way.
constexpr float kPourDegrees = 60;
constexpr int kPourLeftwards = 1;
/// The second field of a bottle's parameter: what it pours. This one is hot.
constexpr const char* kHotDrink = "2";
constexpr std::size_t kColourField = 0, kKindField = 1, kSideField = 2;

/// A holder's new content sits on its surface.
constexpr Vec3 kContentAt{0, 0.25f, -0.01f};

/// The renderer of the dispenser's animated stream: on the object of its first animator.
Ref<SpriteRenderer> Stream(const Object& dispenser) {
    const Ref<Animator> animator = dispenser.GetComponentInChildren<Animator>();
    return animator ? animator->GetComponent<SpriteRenderer>() : nullptr;
}

/// Steam over what a container holds: its own particles when it has some, else new ones under `parent`.
void Steam(ColorContainer& container, Object& parent, Vec3 at) {
    if (container.GetEffectLength() > 0) {
        container.ChangeEffect();
    } else {
        container.AddEffect(ParticalManager::Play(kSmoke, parent, at, kSteamSeconds, true));
    }
}

Ref<ColorContainer> ContainerOf(const Object& unit) {
    return unit.GetComponentInChildren<ColorContainer>(Inactive::kInclude);
}

/// The dispenser pours its colour into the cup: the cup fills a moment later, and the stream stops when the
/// dispenser's clip has played, which clears its busy flag.
void Pour(const PairCall& call, int colourCase, int musicCase) {
    FunctionCompent& dispenser = *call.beFun;
    FunctionReferenceTable::HadAnimator(Case::kDispenser, dispenser.GetCaseType(colourCase), call.beTrigger);
    dispenser.PlayingOwnAction = [stopping = Ref(dispenser)] {
        if (stopping) stopping->StopAnimator();
    };
    dispenser.SetIsPlayingOwn(true);
    const Ref<SpriteRenderer> stream = Stream(call.beTrigger);
    dispenser.PlayAnimatorColor(call.trigger, stream ? stream->color : kWhite);
    dispenser.PlayAnimator();
    dispenser.PlayMusicOnce(musicCase);
}

bool CupTakesMore(const PairCall& call) { return call.IsDrag() && call.triFun && !call.triFun->IsFull && call.beFun; }

}  // namespace

Next FillUnderDispenser(const PairCall& call) {
    log::Debug("接水");
    if (CupTakesMore(call)) Pour(call, Case::kDispenser, Case::kDispenser);
    return Next::kSecondCase;
}

Next FillUnderHotWater(const PairCall& call) {
    log::Debug("热水接");
    if (!CupTakesMore(call)) return Next::kSecondCase;
    Pour(call, call.case2, call.case2);
    if (const Ref<ColorContainer> cup = ContainerOf(call.trigger)) Steam(*cup, cup->Entity(), kCupSteamAt);
    return Next::kSecondCase;
}

Next PourBottle(const PairCall& call) {
    FunctionCompent* bottle = call.triFun.Get();
    if (!bottle || bottle->IsPlayingOwn()) return Next::kSecondCase;
    const std::vector<std::string> fields = Fields(bottle->GetCaseType(Case::kPourBottle));
    if (fields.size() <= kKindField) {
        throw MalformedParameter("case 5 needs a colour and a kind of drink");
    }
    if (!call.beFun || call.beFun->IsFull) return Next::kSecondCase;
    const std::optional<Color> colour = ParseColor("#" + fields[kColourField]);
    if (!colour) throw MalformedParameter("case 5: \"" + fields[kColourField] + "\" is no colour");

    bottle->SetIsPlayingOwn(true);
    bottle->PlayMusic(false, Case::kPourBottle);
    const bool hot = fields[kKindField] == kHotDrink;
    const Callback<> poured{*bottle, [bottle = Ref(*bottle), container = call.beFun, colour = *colour, hot] {
                                if (container) {
                                    container->FullWater(colour);
                                    const Ref<ColorContainer> liquid = ContainerOf(container->Entity());
                                    if (hot && liquid) Steam(*liquid, container->Entity(), kContainerSteamAt);
                                }
                                bottle->SetIsPlayingOwn(false);
                            }};
    ActionCase& tilt = *ActionCase::Inst;
    if (fields.size() > kSideField && ParseInt(fields[kSideField]) == kPourLeftwards) {
        tilt.SetAwake(call.trigger, poured, -kPourDegrees, 0, ActionCase::kOutwardNegative);
    } else if (fields.size() == kSideField) {
        tilt.SetAwake(call.trigger, poured, kPourDegrees, 0);
    }
    // Any other form does not tilt, and the bottle stays busy.
    return Next::kSecondCase;
}

Next FillEmptyHolder(const PairCall& call) {
    FunctionCompent* jug = call.triFun.Get();
    if (!jug || jug->IsPlayingOwn()) return Next::kSecondCase;
    const Ref<PlatformComponent> holder = PlatformUnder(call.beTrigger);
    if (!holder || holder->Entity().ChildCount() > 0) return Next::kSecondCase;
    const std::int64_t contentId = AssetIdIn(jug->GetCaseType(Case::kFillEmptyHolder), Case::kFillEmptyHolder);
    const Callback<> filled{*jug, [jug = Ref(*jug), holder, held = call.beFun, contentId] {
                                const Ref<Unit> content = NewUnit(contentId, true);
                                if (!content) return;
                                jug->PlayMusic(false, Case::kFillEmptyHolder);
                                log::Debug("{}", ToText(content->Position()));
                                if (!holder) return;
                                content->Entity().SetParent(holder->Entity());
                                content->SetLocalPosition(kContentAt);
                                if (held) held->IsFull = true;
                            }};
    ActionCase::Inst->SetAwake(call.trigger, filled, kPourDegrees, 0);
    jug->PlayMusic(false, Case::kFillEmptyHolder);
    return Next::kSecondCase;
}

}  // namespace rt::pair
