// A dropped unit given to a character: worn on the head or the face, eaten, held in a hand, or put on as an outfit.
// The eating effect is the function system's, so this reaches up into it.
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Game.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/synthesis/SynthesisAction.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// Where a unit that is worn goes once it has left the room, out of every query's way.
constexpr Vec3 kFarAway{10000, 10000, 10000};

void PanAgain() {
    if (WolrdMoveComponent::Inst) WolrdMoveComponent::Inst->Play();
}

/// The dress table's row of which the unit is the hanging form; none for anything else.
const DressConfig* HangingRowOf(const Unit& unit) {
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    const std::int64_t id = unit_parts::TemplateIdOf(unit);
    const DressConfig* row = table ? table->HitchToConfig(static_cast<int>(id)) : nullptr;
    return row && row->hitch == id ? row : nullptr;
}

/// The outfit's folded form, where the character stands, as part of the room.
void LeaveFolded(const DressConfig& outfit, const Unit& character) {
    const Ref<Unit> folded = UnitManager::Inst->Create(outfit.fold);
    if (!folded) return;
    folded->Init(true);
    folded->SetPosition(character.Position());
    folded->Entity().SetParent(GameObjectRoot::RootScene());
    PlatformHelper::SortChild(*folded);
}

}  // namespace

std::optional<BodyHit> PlatformHelper::CheckBoxCast(Collider2D& collider, Unit& unit) {
    // A character, or a thing that carries one, is given to nobody.
    if (unit.Entity().GetComponentInChildren<PlayerComponent>(Inactive::kInclude)) return std::nullopt;
    const Vec2 centre = Vec2(collider.Entity().Position()) + collider.Offset();
    std::vector<BodyHit> kept;
    for (const RaycastHit& hit : physics::BoxCastAll(centre, collider.WorldBounds().Size(), 0, Vec2(0))) {
        const Ref<Unit> owner = hit.collider->Entity().GetComponentInParent<Unit>();
        if (!owner || owner == Ref(unit)) continue;
        const Ref<PlayerComponent> player = owner->GetComponent<PlayerComponent>();
        const Ref<PlatformComponent> part = hit.collider->GetComponent<PlatformComponent>();
        if (player && part && part->CheckUnit(unit)) kept.push_back({player, hit});
    }
    if (kept.empty()) return std::nullopt;
    // Of two characters, the part nearest the camera takes it.
    return *std::ranges::min_element(kept, {},
                                     [](const BodyHit& body) { return body.hit.collider->Entity().Position().z; });
}

bool ObjectDragRealComponent::DropOnBody() {
    if (!collider2D) return false;
    const std::optional<BodyHit> body = PlatformHelper::CheckBoxCast(*collider2D, OwnUnit());
    return body && !LayDownPlayer(*body->player, body->hit);
}

bool ObjectDragRealComponent::LayDownPlayer(PlayerComponent& player, const RaycastHit& hit) {
    Unit& unit = OwnUnit();
    const std::string& part = hit.collider->Entity().Tag();
    const Ref<ReplacementClothingComponent> clothes = player.GetComponent<ReplacementClothingComponent>();
    const bool wearable = part == BodyPart::kHat || part == BodyPart::kFaceMask || part == BodyPart::kBlinder;
    // A character that cannot change its clothes lets such things land as usual.
    if ((wearable || part == BodyPart::kBody) && !(clothes && clothes->IsEnabled())) return true;

    if (part == BodyPart::kFaceMask || part == BodyPart::kHat) {
        if (part == BodyPart::kFaceMask) {
            clothes->PutFaceMask();
            clothes->SetFaceMask(unit);
        } else {
            clothes->PutHeadgear();
            clothes->SetHeadgear(unit);
        }
        UnitManager::Inst->Remove(unit);
        unit.SetPosition(kFarAway);
        PanAgain();
        return false;
    }
    if (part == BodyPart::kBlinder) {
        clothes->PutBlinder();
        clothes->SetBlinder(unit);
        UnitManager::Inst->Remove(unit);
        PanAgain();
        return false;
    }
    if (part == BodyPart::kMouth) {
        player.SetEat(unit);
        if (SynthesisAction::Inst) SynthesisAction::Inst->EatEffectPlay(*player.GetComponent<Unit>(), 1, true);
        Act = nullptr;
        return false;
    }
    if (part == BodyPart::kRightHand || part == BodyPart::kLeftHand) {
        log::Debug("{}", part);
        if (player.isSleep) return true;
        const std::string_view hand = part == BodyPart::kLeftHand ? Hand::kLeft : Hand::kRight;
        player.SetDrag(hand);
        HandComponent& hands = *player.GetComponent<HandComponent>();
        hands.AddToPlatform(unit, hand);
        hands.AddHandChildEvent(hand);
        Act = nullptr;
        return false;
    }
    if (part == BodyPart::kBody) {
        if (player.isSleep) return true;
        // Only an outfit's hanging form is put on; anything else is refused before it is touched.
        const DressConfig* outfit = HangingRowOf(unit);
        if (!outfit) return true;
        UnitManager::Inst->Remove(unit);
        PanAgain();
        DressConfigComponent& table = *Game::Manager<DressConfigComponent>();
        const DressConfig old = table[clothes->dressIndex];
        clothes->UpdateTo(outfit->Id, table.GetTextures(*outfit));
        LeaveFolded(old, *player.GetComponent<Unit>());
        if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kChangeClothes, clothes->Point());
        return false;
    }
    StayWhereReleased();
    return false;
}

}  // namespace rt
