// How characters sit and lie on furniture. Which piece of furniture is a bed or a seat is a case of the function
// system, which belongs to the layer above, so these rules stand in a file of their own.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitHelper.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionRule.h"
#include "functions/helpers/HumanFunction.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/RotationComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// A seat that plays music holds its sitter this far behind itself.
constexpr float kBehindTheSeat = 0.5f;
/// Turns of a sleeper: the head points left, or right.
constexpr float kHeadLeft = 90, kHeadRight = -90;

bool IsCharacter(const Ref<Unit>& unit) { return unit && unit_parts::IsCharacter(*unit); }

/// A character lies, sits or stands anywhere on this surface, listed or not.
bool HoldsCharacter(const PlatformComponent& platform) {
    return static_cast<bool>(platform.Entity().GetComponentInChildren<PlayerComponent>(Inactive::kInclude));
}

/// Anything at all lies on this surface: a toy in a bed is in the way of a sleeper.
bool HoldsAnything(const PlatformComponent& platform) {
    const auto& children = platform.Entity().Children();
    return std::ranges::any_of(children,
                               [](const Ref<Object>& child) { return static_cast<bool>(child->GetComponent<Unit>()); });
}

/// Turns over onto its side on the way into bed.
void TurnOnto(Unit& character, float headTurn) {
    character.Entity().GetOrAddComponent<RotationComponent>().Rotation(headTurn);
}
/// Lies on its side at once.
void LieOn(Unit& character, float headTurn) { character.Entity().SetEulerAngles({0, 0, headTurn}); }

/// Asleep as a bed leaves a character: the sleeping face, and marked so.
void FallAsleep(PlayerComponent& player) {
    player.SetSleep(true);
    player.isSleep = true;
}

}  // namespace

std::optional<int> ObjectLayDownComponent::FurnitureCaseOf(Unit& furniture) {
    return HumanFunction::IsCase(Ref(furniture));
}

void ObjectLayDownComponent::LayCharacter(Unit& target, PlatformComponent& platform, Vec3 point,
                                          const RaycastHit& hit) {
    const std::int64_t targetId = unit_parts::TemplateIdOf(target);
    log::Debug("{}", targetId);
    UnitHelper::AddToPlatform(*unit, platform);
    const Seat seat{target, platform, point};
    using Rule = void (ObjectLayDownComponent::*)(const Seat&);
    static constexpr std::array<std::pair<int, Rule>, 7> kRules{{
        {Case::kSeat, &ObjectLayDownComponent::SitOnMusicSeat},
        {Case::kBed, &ObjectLayDownComponent::LieInEmptyBed},
        {Case::kChair, &ObjectLayDownComponent::SitOnChair},
        {Case::kPlace, &ObjectLayDownComponent::StandInPlace},
        {Case::kFoldingBed, &ObjectLayDownComponent::LieOnFoldingBed},
        {Case::kBedHeadRight, &ObjectLayDownComponent::LieWithHeadRight},
        {Case::kChildrensBed, &ObjectLayDownComponent::LieInChildrensBed},
    }};
    if (const std::optional<int> furniture = FurnitureCaseOf(target)) {
        const auto rule = std::ranges::find(kRules, *furniture, &std::pair<int, Rule>::first);
        if (rule != kRules.end()) (this->*rule->second)(seat);
        return;
    }
    // Targets with rules of their own take characters without being furniture.
    if (targetId == kBehindMasks) {
        for (const Ref<SpriteRenderer>& sprite : unit->Entity().GetComponentsInChildren<SpriteRenderer>())
            sprite->maskInteraction = MaskInteraction::kOutside;
        const Seat middle{target, platform, platform.Entity().Position()};
        JoinOnArrival(middle, MoveMode::Lerp, [this] {
            const Vec3 local = unit->LocalPosition();
            unit->SetLocalPosition({local.x, local.y, 0});
        });
    } else if (targetId == kLikeAnySurface) {
        LayDownPlatform(hit);
    } else {  // The surface for characters alone.
        JoinOnArrival(seat, MoveMode::Lerp);
    }
}

void ObjectLayDownComponent::JoinOnArrival(const Seat& seat, MoveMode mode, std::function<void()> then) {
    LandAt(
        seat.point,
        [this, platform = Ref(seat.platform), then = std::move(then)] {
            PlaceUnder(*unit, platform->Entity());
            platform->Add(unit);
            if (then) then();
        },
        mode);
}

void ObjectLayDownComponent::Refuse() {
    log::Debug("~~~");
    MoveToFloor();
}

void ObjectLayDownComponent::SitOnMusicSeat(const Seat& seat) {
    const std::vector<Ref<Unit>> listed = seat.platform.GetAll();
    if (std::ranges::any_of(listed, IsCharacter)) {
        Refuse();
        return;
    }
    const Vec3 behind{seat.point.x, seat.point.y, seat.furniture.Position().z + kBehindTheSeat};
    JoinOnArrival({seat.furniture, seat.platform, behind}, MoveMode::MoveTowards,
                  [this, behind, furniture = Ref(seat.furniture)] {
                      // Laid on the surface it came to the front; it sits behind the seat again.
                      unit->SetPosition(behind);
                      FunctionRule::PlayHuman(Case::kSeat, *unit, *furniture);
                  });
}

void ObjectLayDownComponent::LieInEmptyBed(const Seat& seat) {
    if (HoldsAnything(seat.platform)) {
        Refuse();
        return;
    }
    LieDown(seat, kHeadLeft);
}

void ObjectLayDownComponent::SitOnChair(const Seat& seat) {
    if (HoldsCharacter(seat.platform)) {
        Refuse();
        return;
    }
    unit->GetComponent<PlayerComponent>()->SetSit();
    JoinOnArrival(seat, MoveMode::MoveTowards);
}

void ObjectLayDownComponent::StandInPlace(const Seat& seat) { JoinOnArrival(seat, MoveMode::Lerp); }

void ObjectLayDownComponent::LieOnFoldingBed(const Seat& seat) {
    log::Error("折叠床");
    if (HoldsCharacter(seat.platform)) {
        Refuse();
        return;
    }
    LieDown(seat, kHeadLeft);
}

void ObjectLayDownComponent::LieWithHeadRight(const Seat& seat) {
    log::Error("头朝右的床");
    if (HoldsCharacter(seat.platform)) {
        Refuse();
        return;
    }
    LieDown(seat, kHeadRight);
}

void ObjectLayDownComponent::LieInChildrensBed(const Seat& seat) {
    // A grown-up does not fit; it is sent off without a word.
    if (HoldsCharacter(seat.platform) || unit->GetComponent<PlayerComponent>()->IsAdult) {
        MoveToFloor();
        return;
    }
    LieDown(seat, kHeadRight);
}

void ObjectLayDownComponent::LieDown(const Seat& seat, float headTurn) {
    PlayerComponent& player = *unit->GetComponent<PlayerComponent>();
    TurnOnto(*unit, headTurn);
    player.SetSleep(true);
    JoinOnArrival(seat, MoveMode::MoveTowards, [player = Ref(player)] { player->isSleep = true; });
}

void ObjectLayDownComponent::ResumePose(Unit& character, PlatformComponent& platform) {
    const Ref<PlayerComponent> player = character.GetComponent<PlayerComponent>();
    const Ref<Unit> furniture = platform.unit ? platform.unit : platform.Entity().GetComponentInParent<Unit>();
    if (furniture && ResumePetSleep(character, *furniture)) return;
    const std::optional<int> furnitureCase = player && furniture ? FurnitureCaseOf(*furniture) : std::nullopt;
    if (!furnitureCase) return;
    switch (*furnitureCase) {
        case Case::kSeat: {
            const Vec3 at = character.Position();
            character.SetPosition({at.x, at.y, furniture->Position().z + kBehindTheSeat});
            FunctionRule::PlayHuman(Case::kSeat, character, *furniture);
            break;
        }
        case Case::kChair: player->SetSit(); break;
        case Case::kBed:
        case Case::kFoldingBed:
            LieOn(character, kHeadLeft);
            FallAsleep(*player);
            break;
        case Case::kBedHeadRight:
        case Case::kChildrensBed:
            LieOn(character, kHeadRight);
            FallAsleep(*player);
            break;
        default: break;
    }
}

}  // namespace rt
