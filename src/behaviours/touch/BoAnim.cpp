#include "behaviours/touch/BoAnim.h"

#include "engine/core/Log.h"
#include "framework/units/Item.h"

namespace rt {
namespace {

/// A unit whose state changes are traced.
constexpr std::int64_t kTracedAsset = 4452;

}  // namespace

void BoAnim::Play() {
    const Ref<Item> item = Entity().GetComponent<Item>();
    if (item && item->assetId == kTracedAsset) log::Debug("{}", isOpen ? "True" : "False");
    if (onceAnim) onceAnim->Play(isOpen ? nameOpen : nameClose, false);
}

}  // namespace rt
