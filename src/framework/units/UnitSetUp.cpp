// The set-up that every creator runs on a fresh unit. It adds the components of the layers above, so it stands in a
// file of its own and keeps their headers out of Unit.h.
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/units/Unit.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/dress/FoldDetection.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

/// The state machine on the drag collider, then its companion on the unit, unless the template brought them.
void AddTouch(Unit& unit) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    if (unit.GetComponent<ObjectStateRealComponent>() || !parts || !parts->ContainsKey("drag")) return;
    const Ref<Object> drag = parts->Get<Object>("drag");
    if (!drag) return;
    drag->GetOrAddComponent<ObjectStateComponent>();
    unit.Entity().AddComponent<ObjectStateRealComponent>();
}

/// The drop of a garment, or the rig of a character or a monster, by the unit's kind.
void AddKindComponents(Unit& unit, int type) {
    if (type == ItemType::kHangingGarment || type == ItemType::kFoldedGarment) {
        unit.Entity().GetOrAddComponent<FoldDetection>();
    }
    if (type == ItemType::kCharacter) unit.Entity().GetOrAddComponent<PlayerComponent>();
    if (type == ItemType::kMonster) unit.Entity().GetOrAddComponent<MonsterComponent>();
}

}  // namespace

void Unit::Init(bool isDrag) {
    log::Debug("Init=======>>{}", Entity().Name());
    stateComponent = GetComponent<ItemStateComponent>();
    const Ref<ConfigComponent> config = Game::Manager<ConfigComponent>();
    if (const UnitConfig* row = config ? config->TryGet<UnitConfig>(assetId) : nullptr; row && stateComponent) {
        stateComponent->size = row->size;
        stateComponent->type = row->type;
    }
    // A unit is drawn in its surface's order, not as a block of its own.
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>()) DestroyNow(group);
    if (stateComponent) AddKindComponents(*this, stateComponent->type);
    if (stateComponent && !stateComponent->isNotTouch) {
        AddTouch(*this);
        stateComponent->isSceneDrag = isDrag;
        // Things drop by the default rules, unless the template brings a drop of its own.
        if (isDrag && !GetComponent<ObjectDragRealComponent>()) Entity().AddComponent<ObjectLayDownComponent>();
    }
    // A unit that offers surfaces remembers the surface that it lies on itself.
    if (const Ref<NamedReferences> table = GetComponent<NamedReferences>(); table && table->ContainsKey("Platform")) {
        Entity().GetOrAddComponent<UnitPlacePlatformComponent>();
    }
    if (const Ref<UnitPlatformComponent> surfaces = GetComponent<UnitPlatformComponent>()) surfaces->Init();
}

}  // namespace rt
