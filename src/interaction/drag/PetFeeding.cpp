// Pets are props, above the drag: food held over a pet opens its mouth and is eaten when let go, a pet laid in a
// bed falls asleep, and one that is picked up wakes. A drink's liquid is the function system's, so this reaches up
// into it as well.
#include <functional>
#include <utility>

#include "behaviours/props/PetHead.h"
#include "behaviours/props/PetMouth.h"
#include "engine/core/Log.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/ActionCase.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// How far food and drink held to a pet tip over, in degrees.
constexpr float kTipDegrees = 60;

bool IsFoodOrDrink(const Unit& unit) {
    const int kind = unit_parts::TypeOf(unit);
    return kind == ItemType::kFood || kind == ItemType::kDrink;
}

// A pet's face is on the pet itself: what it carries, another pet in its basket say, is not asked.
Ref<PetHead> HeadOf(const Unit& pet) { return pet.GetComponent<PetHead>(); }
Ref<PetMouth> MouthOf(const Unit& pet) { return pet.GetComponent<PetMouth>(); }

}  // namespace

Ref<Unit> PlatformHelper::GetFeedingObject(Collider2D& collider, Unit& unit) {
    if (!IsFoodOrDrink(unit) || unit.Entity().GetComponentInChildren<PetMouth>(Inactive::kInclude)) return nullptr;
    const Vec2 centre = Vec2(collider.Entity().Position()) + collider.Offset();
    for (const RaycastHit& hit : physics::BoxCastAll(centre, collider.WorldBounds().Size(), 0, Vec2(0))) {
        const Ref<Unit> owner = hit.collider->Entity().GetComponentInParent<Unit>();
        if (owner && owner != Ref(unit) && hit.collider->Entity().GetComponentInParent<PetMouth>()) return owner;
    }
    return nullptr;
}

bool ObjectDragRealComponent::AnswerPet(Unit& pet, Unit& dragged) {
    const Ref<PetMouth> mouth = MouthOf(pet);
    if (!mouth) return false;
    const auto tip = [&](std::function<void()> afterTheTilt) {
        if (ActionCase::Inst)
            ActionCase::Inst->SetAwake(dragged.Entity(), {this, std::move(afterTheTilt)}, kTipDegrees, 0);
    };
    bool answered = false;
    if (IsFoodOrDrink(dragged)) {
        std::exchange(Act, nullptr)();
        mouth->OpenMouth();
        tip([] { GameObjectAudio::PlayEffect(Sound::kEat); });
        Act = {mouth, [mouth] { mouth->CloseMouth(); }};
        answered = true;
    }
    // A full drink is poured in as well; its tilt replaces the one of food, and the mouth shuts again.
    const Ref<FunctionCompent> drink = dragged.GetComponent<FunctionCompent>();
    if (drink && drink->IsFull) {
        std::exchange(Act, nullptr)();
        tip([drink] {
            if (drink) drink->ClearWater();
            GameObjectAudio::PlayEffect(Sound::kDrink);
        });
        answered = true;
    }
    return answered;
}

void ObjectDragRealComponent::WakePet() {
    if (const Ref<PetHead> head = HeadOf(OwnUnit())) head->EndSleep();
}

void ObjectDragRealComponent::SwallowNow(Unit& unit) {
    if (const Ref<PetMouth> mouth = MouthOf(unit)) mouth->FinishEating();
}

bool ObjectLayDownComponent::FeedPet() {
    if (!collider2D) return false;
    Unit& food = OwnUnit();
    const Ref<Unit> pet = PlatformHelper::GetFeedingObject(*collider2D, food);
    if (!pet) return false;
    if (const Ref<PetMouth> mouth = MouthOf(*pet)) mouth->Eat(food.Entity());
    return true;
}

bool ObjectLayDownComponent::PutPetToBed(Unit& bed, PlatformComponent& platform) {
    const Ref<PetHead> head = unit->Entity().GetComponentInParent<PetHead>();
    if (!head || FurnitureCaseOf(bed) != Case::kBed) return false;
    if (platform.Entity().GetComponentInChildren<PlayerComponent>(Inactive::kInclude)) {
        log::Debug("~~~");
        MoveToFloor();
        return true;
    }
    head->BeginSleep();
    PlaceUnder(*unit, platform.Entity());
    platform.Add(unit);
    return true;
}

bool ObjectLayDownComponent::ResumePetSleep(Unit& pet, Unit& furniture) {
    const Ref<PetHead> head = pet.Entity().GetComponentInParent<PetHead>();
    if (!head) return false;
    if (FurnitureCaseOf(furniture) == Case::kBed) head->BeginSleep();
    return true;
}

}  // namespace rt
