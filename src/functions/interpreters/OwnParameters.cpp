// What the own cases share: reading parameters, and finding a unit's parts and surfaces.
#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/interpreters/OwnCases.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::own {
namespace {

// Text that is no number and a part that is needed but absent end in std::invalid_argument, while
// the plain lookups answer 0, null or false, or do nothing, when a component is absent.
constexpr std::string_view kLooping = "循环";

std::invalid_argument NotANumber(std::string_view text, int caseNumber) {
    return std::invalid_argument(fmt::format("case {}: \"{}\" is not a number", caseNumber, text));
}

}  // namespace

std::vector<std::string> Fields(std::string_view parameter) { return Split(parameter, '&'); }

int WholeNumber(std::string_view text, int caseNumber) {
    const std::optional<int> number = ParseInt(text);
    if (!number) throw NotANumber(text, caseNumber);
    return *number;
}

// Reads 64 bits, so an id such as 3000000000, too big for a 32-bit int, still fits.
std::int64_t AssetNumber(std::string_view text, int caseNumber) {
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number) throw NotANumber(text, caseNumber);
    return *number;
}

// The whole parameter must match, so "循环&1" does not loop.
bool IsLooping(std::string_view parameter) { return parameter == kLooping; }

// A unit without an Item gives 0, the same as an Item whose id is 0.
std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    return item ? item->assetId : 0;
}

Ref<Object> PartOf(const Object& unit, std::string_view key) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    return parts ? parts->GetObject(key).As<Object>() : nullptr;
}

Object& NeededPart(const Object& unit, std::string_view key) {
    const Ref<Object> part = PartOf(unit, key);
    if (!part) throw std::invalid_argument(fmt::format("{} lists no part \"{}\"", unit.Name(), key));
    return *part;
}

bool HoldsUnits(Object& part) {
    for (const Ref<Unit>& unit : part.GetComponentsInChildren<Unit>(Inactive::kInclude)) {
        // The search can return a Unit on the part itself, which must not count as something it
        // holds; inactive units below it do count.
        if (&unit->Entity() != &part) return true;
    }
    return false;
}

// Switches the objects of the listed surfaces, not the unit itself, and skips null entries.
void ShowSurfaces(Object& unit, bool shown) {
    const Ref<UnitPlatformComponent> surfaces = unit.GetComponent<UnitPlatformComponent>();
    if (!surfaces) return;
    for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
        if (surface) surface->Entity().SetActive(shown);
    }
}

}  // namespace rt::own
