// The set-up that every creator runs on a fresh unit. It adds the components of the layers above, so it stands in a
// file of its own and keeps their headers out of Unit.h.
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {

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
    if (stateComponent && !stateComponent->isNotTouch) stateComponent->isSceneDrag = isDrag;
    // A unit that offers surfaces remembers the surface that it lies on itself.
    if (const Ref<NamedReferences> table = GetComponent<NamedReferences>(); table && table->ContainsKey("Platform")) {
        Entity().GetOrAddComponent<UnitPlacePlatformComponent>();
    }
    if (const Ref<UnitPlatformComponent> surfaces = GetComponent<UnitPlatformComponent>()) surfaces->Init();
}

}  // namespace rt
