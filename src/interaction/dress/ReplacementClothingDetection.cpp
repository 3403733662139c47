// The hook of a clothes hanger is found through the hanger's function state, so this handler reaches up into the
// function system.
#include "interaction/dress/ReplacementClothingDetection.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/FunctionSprite.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// Whether the unit is the hanging form of an outfit of the dress table.
bool IsHangingGarment(const Unit& unit) {
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    const std::int64_t id = unit_parts::TemplateIdOf(unit);
    const DressConfig* row = table ? table->IdToConfig(static_cast<int>(id)) : nullptr;
    return row && row->hitch == id;
}

/// A clothes hanger: a unit that is no character and owns the hanger's case.
bool IsClothesHanger(const Unit& target) {
    if (target.GetComponent<PlayerComponent>()) return false;
    const Ref<FunctionCompent> state = target.GetComponent<FunctionCompent>();
    return state && state->HadCase(Case::kClothesHanger);
}

}  // namespace

bool ReplacementClothingDetection::OnExecute(Unit& unit, InputState inputState) {
    if (inputState != InputState::kDragEnd) return false;
    const Ref<Collider2D> outline = unit_parts::DragCollider(unit.Entity());
    if (!outline) return false;
    std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList(outline->Entity().Position(), unit);
    const Ref<Collider2D> under = TouchEvent::GetCheck(candidates);
    if (!under || !IsHangingGarment(unit)) return false;

    const Ref<Item> item = under->Entity().GetComponentInParent<Item>();
    const Ref<Unit> target = item && UnitManager::Inst ? UnitManager::Inst->Get(item->Entity()) : nullptr;
    if (!target) {
        log::Debug("unitB ======null");
        return false;
    }
    if (!IsClothesHanger(*target)) return false;

    const Ref<NamedReferences> parts = target->GetComponent<NamedReferences>();
    if (parts && parts->ContainsKey("Platform")) {
        const Ref<Object> surfaces = parts->GetObject("Platform").As<Object>();
        const Ref<PlatformComponent> hook =
            surfaces ? surfaces->GetComponentInChildren<PlatformComponent>(Inactive::kInclude) : nullptr;
        if (!hook) {
            log::Debug("PlatformComponent 不存在");
            return false;
        }
        if (hook->Entity().ChildCount() > 0) {
            log::Debug("衣架上已有衣服");
            return false;
        }
        // It hangs on the hook without being listed there.
        unit.Entity().SetParent(hook->Entity());
    }
    if (const Ref<FunctionSprite> presentation = target->GetComponent<FunctionSprite>();
        presentation && !presentation->AllChildGame.empty() && presentation->AllChildGame.front()) {
        const Vec3 hookAt = presentation->AllChildGame.front()->Position();
        const Ref<BoxCollider2D> box = outline->Entity().GetComponent<BoxCollider2D>();
        unit.SetPosition({hookAt.x, hookAt.y - (box ? box->Size().y : 0), hookAt.z});
    }
    return true;
}

}  // namespace rt
