// The helpers that the interpreters, the drop road and a few props share: making units in play, a character's
// reaction to what it holds, the drop rules of a few assets, effects at a point and the pictures of cases.
#include "engine/anim/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/CupboardFunction.h"
#include "functions/devices/FunctionBoll.h"
#include "functions/devices/NumberTakingFunction.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// A unit made to fall waits this long, so that it stands where it was put before it drops.
constexpr float kFallDelay = 0.01f;
constexpr const char* kPictureFolder = "Picture/";

/// The assets that the special drop rules know: a ball and its scoreboard, a cupboard, the ticket dispenser.
constexpr std::int64_t kBall = 1114, kScoreboard = 1523, kCupboard = 1463, kTicketDispenser = 2277;
/// What the ticket dispenser gives out.
constexpr std::int64_t kTicket = 2278;

}  // namespace

Ref<Unit> FunctionRule::Creative(Vec3 position, std::int64_t assetId, bool layDown) {
    const Ref<Unit> unit = UnitManager::Inst->Create(assetId);
    if (!unit) return nullptr;
    unit->Init(true);
    unit->Entity().SetParent(GameObjectRoot::RootScene());
    unit->SetPosition(position);
    const Ref<ObjectStateRealComponent> touch = unit->GetComponent<ObjectStateRealComponent>();
    if (!touch) return unit;
    if (layDown) {
        tween::After(kFallDelay, {touch, [touch] { touch->Fall(); }});
        return unit;
    }
    // The unit takes over the press of the finger that is down, and the drag goes on with it.
    Object& drag = *unit->GetComponent<NamedReferences>()->Get<Object>("drag");
    drag.GetComponent<MouseEvent>()->MouseDown();
    TouchEvent::Inst->HandToDrag(drag);
    touch->SetDrag();
    return unit;
}

Callback<> FunctionRule::PlayHuman(int caseNumber, Unit& human, Unit& trigger) {
    const Ref<FunctionCompent> state = trigger.GetComponent<FunctionCompent>();
    const FunctionCompent::Clips* music = state ? state->GetMusic(caseNumber) : nullptr;
    switch (caseNumber) {
        case Case::kHeldMusicPartner: log::Debug("52============>"); break;
        case Case::kHeldMusic:
            log::Debug("51============>");
            if (!music) break;
            state->PlayMusic(true, Case::kHeldMusic);
            return {state, [state] { state->StopMusic(); }};
        case Case::kSeat: {
            if (!music || music->empty() || !music->front()) break;
            log::Debug("{}", music->front()->Name());
            const Ref<PlayerComponent> player = human.GetComponent<PlayerComponent>();
            if (player) player->PlayAudio(music->front(), Case::kSeat, true);
            break;
        }
    }
    return nullptr;
}

std::optional<bool> FunctionRule::SpecialRule(std::int64_t id, Object& TGame, std::int64_t targetId,
                                              const Ref<Object>& BGame) {
    if (id == kTicketDispenser) {
        // One ticket a drop, whatever lies below; the dispenser then lands as any other drop.
        const Ref<NumberTakingFunction> counter = NumberTakingFunction::TT;
        if (counter && counter->IsClicking()) Creative(TGame.Position(), kTicket, true);
        return false;
    }
    if (id == kCupboard) {
        // Let down on something, its doors shut over what it holds, or open again. It then lands as any other drop:
        // the drop's end would leave it hanging in the air, outside the room, where it was let go.
        if (const Ref<CupboardFunction> cupboard = TGame.GetComponent<CupboardFunction>()) cupboard->RecOrder(BGame);
        return false;
    }
    // The ball scores and lands as any other drop.
    if (id == kBall && targetId == kScoreboard) {
        if (const Ref<FunctionBoll> board = BGame ? BGame->GetComponent<FunctionBoll>() : nullptr) board->IntBoll();
        return false;
    }
    return std::nullopt;
}

void FunctionRule::PlaySkeleton(Vec3 part) { PlaySkeletonById(Effect::kSplash, part, 1); }

void FunctionRule::PlaySkeletonById(const std::string& id, Vec3 part, float scale) {
    EffectsManager::Inst->Play(id, part, Vec3(scale));
}

Ref<Sprite> FunctionRule::GetPicture(const std::string& name) {
    std::unordered_map<std::string, Ref<Sprite>>& cache = Inst().AllLoad;
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
    return cache[name] = resources::Load<Sprite>(kPictureFolder + name);
}

}  // namespace rt
