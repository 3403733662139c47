// The drag's calls into the function system, which belongs to the layer above: they stand in a file of their own and
// keep its headers out of the drag's.
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// The pair case between the two units, played as the one is dragged over the other; none when they have none.
std::optional<int> PlayPair(Unit& dragged, Unit& other) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    if (!functions) return std::nullopt;
    const std::optional<FunctionManager::CasePair> pair = functions->IsTargetID(dragged.assetId, other.assetId);
    if (!pair) return std::nullopt;
    functions->Play(dragged.Entity(), pair->CaseClick, other.Entity(), pair->TargetCase, TriggerType::kDrag);
    return pair->CaseClick;
}

void PlayOwnDrag(Object& unit) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    if (!functions) return;
    const std::vector<int> cases = functions->OwnPlay(unit, CaseKind::kDrag);
    if (!cases.empty()) functions->PlayOwn(unit, cases, TriggerType::kDrag);
}

}  // namespace

bool ObjectDragRealComponent::PlayPairCase(Unit& dragged, Unit& other) {
    const std::optional<int> played = PlayPair(dragged, other);
    if (played) FunctionRule::LayDownState(*played);
    return played.has_value();
}

void ObjectDragRealComponent::PlayOwnDragCases() { PlayOwnDrag(OwnUnit().Entity()); }

bool ObjectLayDownComponent::PlayReceptacle(Unit& target, const Collider2D& hit) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    if (!functions || !unit) return false;
    const std::optional<int> receptacle = functions->GetCase(target.Entity());
    if (!receptacle || !hit.OverlapPoint(GetCastPos())) return false;
    const int type = unit_parts::TypeOf(*unit);
    if (type == ItemType::kCharacter || type == ItemType::kMonster) return false;
    functions->Play(unit->Entity(), *receptacle, target.Entity(), Case::kNone, TriggerType::kDragEnd);
    return FunctionRule::LayDownState(*receptacle);
}

}  // namespace rt
