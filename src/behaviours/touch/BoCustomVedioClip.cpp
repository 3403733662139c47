/*
 * Swaps the clip held by a `BoOnceVedio` as units are laid on the platform or taken off it.
 * Nothing is started or stopped here, so the change shows when that component next plays.
 */
#include "behaviours/touch/BoCustomVedioClip.h"

#include <algorithm>

#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {
namespace {

// An item's asset id goes before the unit's own, and both handlers match by it.
std::int64_t TemplateOf(const Unit& unit) {
    const Ref<Item> item = unit.GetItem();
    return item ? item->assetId : unit.assetId;
}

}  // namespace

void BoCustomVedioClip::Fields(FieldVisitor& field) {
    field("clipId", clipId);
    field("clipArr", clipArr);
    field("vedio", vedio);
    field("platformComponent", platformComponent);
}

void BoCustomVedioClip::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &BoCustomVedioClip::AddToPlatform);
    platformComponent->RemoveCallBack.Subscribe(this, &BoCustomVedioClip::RemoveByPlatform);
}

void BoCustomVedioClip::AddToPlatform(Unit& laid, PlatformComponent&) {
    const auto found = std::find(clipId.begin(), clipId.end(), TemplateOf(laid));
    if (found == clipId.end() || !vedio) return;
    const auto index = static_cast<std::size_t>(found - clipId.begin());
    // `clipArr` may be the shorter list: with three ids and two clips, the third id (index 2)
    // leaves the film as it was.
    if (index < clipArr.size()) vedio->videoClip = clipArr[index];
}

void BoCustomVedioClip::RemoveByPlatform(Unit& taken, PlatformComponent&) {
    if (vedio && std::find(clipId.begin(), clipId.end(), TemplateOf(taken)) != clipId.end()) vedio->videoClip = nullptr;
}

}  // namespace rt
