// The scene-level hover rules play pair cases and own drag cases, and tilt what is held to a mouth: they reach up
// into the function system, as the drag's own hover does from DragCases.cpp and CharacterDrag.cpp.
#include "interaction/drag/ObjectMoveFunctionDetection.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/helpers/ActionCase.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// How far food and drink held to a mouth tip over, in degrees.
constexpr float kTipDegrees = 60;

/// The places in a hand where it holds things: the hand itself answers, not what it holds.
bool IsHoldingPlace(const Object& object) {
    return object.Tag() == "LeftHandTakeGame" || object.Tag() == "RightHandTakeGame";
}

/// Only units with function state, and characters, are asked.
bool IsAsked(const Unit& other) {
    return other.GetComponent<FunctionCompent>() || other.GetComponent<PlayerComponent>();
}

}  // namespace

bool ObjectMoveFunctionDetection::OnExecute(Unit& unit, InputState state) {
    if (state != InputState::kDrag) return false;
    // The feedback given to another unit is not this one's to undo: it is forgotten.
    if (Dunit != Ref(unit)) {
        Act = nullptr;
        Dunit = unit;
    }
    if (unit.Entity().GetComponentInChildren<PlayerComponent>(Inactive::kInclude)) return false;
    const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
    if (!drag || !UnitManager::Inst) return false;

    bool answered = false;
    if (const Ref<MonsterComponent> monster = unit.GetComponent<MonsterComponent>()) {
        monster->MoveAction(unit.Position());
    } else {
        for (const RaycastHit& contact : Contacts(*drag)) {
            if (contact.collider == drag || IsHoldingPlace(contact.collider->Entity())) continue;
            const Ref<Unit> other = UnitManager::Inst->Get(contact.collider->Entity());
            if (!other || !IsAsked(*other)) continue;
            if (const std::optional<int> pair = PlayPair(unit, *other)) return FunctionRule::LayDownState(*pair);
            if (const Ref<PlayerComponent> character = other->GetComponent<PlayerComponent>()) {
                answered = AnswerCharacter(*character, *contact.collider, unit) || answered;
            }
        }
    }
    if (!answered) std::exchange(Act, nullptr)();
    PlayOwnDragCases(unit);
    return false;
}

std::vector<RaycastHit> ObjectMoveFunctionDetection::Contacts(const Collider2D& drag) {
    const Object& holder = drag.Entity();
    const Vec3 forward = holder.Rotation() * Vec3(0, 0, 1);
    const Vec2 from = Vec2(holder.Position()) + drag.Offset();
    return physics::BoxCastAll(from, drag.WorldBounds().Size(), 0, {forward.x, forward.y});
}

std::optional<int> ObjectMoveFunctionDetection::PlayPair(Unit& dragged, Unit& other) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    if (!functions) return std::nullopt;
    const std::optional<FunctionManager::CasePair> pair = functions->IsTargetID(dragged.assetId, other.assetId);
    if (!pair) return std::nullopt;
    functions->Play(dragged.Entity(), pair->CaseClick, other.Entity(), pair->TargetCase, TriggerType::kDrag);
    return pair->CaseClick;
}

void ObjectMoveFunctionDetection::PlayOwnDragCases(Unit& unit) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    if (!functions) return;
    const std::vector<int> cases = functions->OwnPlay(unit.Entity(), CaseKind::kDrag);
    if (!cases.empty()) functions->PlayOwn(unit.Entity(), cases, TriggerType::kDrag);
}

bool ObjectMoveFunctionDetection::AnswerCharacter(PlayerComponent& character, const Collider2D& part, Unit& dragged) {
    const std::string& tag = part.Entity().Tag();
    // What answered before is undone first, and the pose is taken afresh.
    const auto pose = [&](std::string_view bodyPart, std::function<void()> afterTheTilt) {
        std::exchange(Act, nullptr)();
        if (afterTheTilt && ActionCase::Inst) {
            ActionCase::Inst->SetAwake(dragged.Entity(), {this, std::move(afterTheTilt)}, kTipDegrees, 0);
        }
        character.SetDragAction(bodyPart, Act);
    };
    if (tag == BodyPart::kMouth) {
        log::Debug("{}", tag);
        bool answered = false;
        const int kind = unit_parts::TypeOf(dragged);
        if (kind == ItemType::kFood || kind == ItemType::kDrink) {
            pose(BodyPart::kMouth, [] { GameObjectAudio::PlayEffect(Sound::kEat); });
            answered = true;
        }
        if (const Ref<FunctionCompent> drink = dragged.GetComponent<FunctionCompent>(); drink && drink->IsFull) {
            pose(BodyPart::kMouth, [drink] {
                if (drink) drink->ClearWater();
                GameObjectAudio::PlayEffect(Sound::kDrink);
            });
            answered = true;
        }
        return answered;
    }
    if ((tag == BodyPart::kRightHand || tag == BodyPart::kLeftHand) && !character.isSleep) {
        pose(tag, nullptr);
        return true;
    }
    return false;
}

}  // namespace rt
