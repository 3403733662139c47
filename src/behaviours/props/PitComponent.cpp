/*
 * Checks on every update what the held unit touches, and turns contact with a pit's surface into
 * sowing or digging. The first update settles the pits once through StartGarden; PlantOrDig then
 * runs in that update and each later one. It takes the held unit from the touch event, picks a
 * collider to probe with and looks for a touched pit.
 */
#include "behaviours/props/PitComponent.h"

#include <algorithm>
#include <optional>

#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "framework/core/Game.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/FunctionSprite.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// What the held unit touches with: its first child part's collider, or else its own first one.
Ref<Collider2D> ProbeOf(const Unit& held) {
    if (const Ref<FunctionSprite> sprites = held.GetComponent<FunctionSprite>()) {
        if (!sprites->AllChildGame.empty() && sprites->AllChildGame.front()) {
            if (const Ref<Collider2D> part = sprites->AllChildGame.front()->GetComponent<Collider2D>()) return part;
        }
    }
    return held.Entity().GetComponentInChildren<Collider2D>();
}

/// The plant that a held seed bag sows, if it is one.
std::optional<int> SownPlant(const Unit& held) {
    // Only the first case counts. Its text is cut at the first '&' and the front part parsed, so
    // "12&3" sows plant 12. If that part is no number, the unit is treated as if it were no seed
    // bag.
    const Ref<FunctionCompent> state = held.GetComponent<FunctionCompent>();
    if (!state || state->AllCase.empty() || state->AllCase.front().OwnNode != Case::kSeedBag) return std::nullopt;
    return ParseInt(Split(state->AllCase.front().CaseType, '&').front());
}

bool IsShovel(const Unit& held) {
    return held.stateComponent && held.stateComponent->type == PitComponent::kShovelType;
}

}  // namespace

void PitComponent::OnUpdate() {
    if (!started_) {
        started_ = true;
        StartGarden();
    }
    PlantOrDig();
}

void PitComponent::StartGarden() {
    for (const Ref<Pit>& pit : pits) {
        if (!pit) continue;
        const std::vector<Ref<Unit>> planted = pit->Planted();
        const auto seedling = std::ranges::find(planted, Pit::kSeedling, [](const Ref<Unit>& u) { return u->assetId; });
        if (seedling != planted.end()) {
            UnitManager::Inst->Remove(**seedling);
        } else if (!planted.empty()) {
            pit->Shovel();
            pit->state = PlantState::Show;
        }
    }
}

// Nothing here remembers the last update, so a unit kept over a pit calls Cultivate or Shovel
// again each time. The limits on repeating belong to the pit.
void PitComponent::PlantOrDig() {
    if (!touchEvent) touchEvent = Game::Scene().GetComponent<TouchEvent>();
    const Ref<Unit> held = touchEvent ? touchEvent->unit : nullptr;
    if (!held) return;
    const Ref<Collider2D> probe = ProbeOf(*held);
    if (!probe) return;
    const std::vector<Ref<Collider2D>> touched = physics::OverlapCollider(*probe, Layer("Platform"));
    // The two lists are matched by index, so the loop ends with the shorter one. Both actions
    // return, so one update serves one pit at most.
    for (std::size_t i = 0; i < pits.size() && i < colliders.size(); ++i) {
        if (!pits[i] || std::ranges::find(touched, colliders[i]) == touched.end()) continue;
        if (const std::optional<int> plant = SownPlant(*held)) {
            pits[i]->Cultivate(Pit::kSeedling, *plant);
            return;
        }
        if (IsShovel(*held)) {
            pits[i]->Shovel();
            return;
        }
    }
}

}  // namespace rt
