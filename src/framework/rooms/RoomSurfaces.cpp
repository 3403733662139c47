// How a room's units are laid on the surfaces that carry them, and how the room files name those surfaces; characters
// put back on furniture sit or sleep there again. Surfaces belong to the layer above, so this stands in a file of its
// own and keeps their headers out of the rooms'.
#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/SortingGroup.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/SceneManager.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {
namespace {

void CollectSurfaces(Object& object, std::vector<Ref<Object>>& found) {
    if (object.GetComponent<PlatformComponent>()) found.emplace_back(object);
    for (const Ref<Object>& child : object.Children()) {
        if (!child->GetComponent<Unit>()) CollectSurfaces(*child, found);
    }
}

}  // namespace

void SceneManager::AddToPlatform() {
    GameObjectRoot::RootScene().GetOrAddComponent<SortingGroup>();
    std::vector<Ref<PlatformComponent>> surfaces;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) continue;
        if (const Ref<UnitPlatformComponent> offered = unit->GetComponent<UnitPlatformComponent>()) {
            std::ranges::copy(offered->GetAll(), std::back_inserter(surfaces));
        }
    }
    for (const Ref<PlatformComponent>& surface : surfaces) {
        if (!surface) continue;
        // What was dropped here in the meantime is listed already, and its surface has heard of it.
        const std::vector<Ref<Unit>> listed = surface->GetAll();
        for (const Ref<Object>& child : surface->Entity().Children()) {
            const Ref<Unit> laid = child->GetComponent<Unit>();
            if (!laid || std::ranges::find(listed, laid) != listed.end()) continue;
            surface->Add(laid);
            ObjectLayDownComponent::ResumePose(*laid, *surface);
        }
    }
}

void SceneManager::FitDropsTo(Vec2 roomSize) { PlatformHelper::Reset(roomSize.x, roomSize.y); }

namespace Morvel {

std::vector<Ref<Object>> SceneHelper::OwnSurfaces(Object& unit) {
    std::vector<Ref<Object>> found;
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    if (!parts || !parts->ContainsKey("Platform")) return found;
    if (const Ref<Object> platform = parts->Get<Object>("Platform")) CollectSurfaces(*platform, found);
    return found;
}

Ref<Object> SceneHelper::SurfaceAtOrAbove(Object& object) {
    const Ref<PlatformComponent> surface = object.GetComponentInParent<PlatformComponent>();
    return surface ? Ref<Object>(surface->Entity()) : nullptr;
}

std::optional<std::vector<Platform>> SceneHelper::SurfaceIds(Object& unit) {
    const Ref<UnitPlatformComponent> offered = unit.GetComponent<UnitPlatformComponent>();
    if (!offered) return std::nullopt;
    std::vector<Platform> ids;
    for (const auto& [id, surface] : offered->dict) ids.push_back({ToText(id)});
    return ids;
}

}  // namespace Morvel
}  // namespace rt
