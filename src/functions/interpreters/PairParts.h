#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

// What the pair cases read off their units and parameters, and how they make new units.
namespace rt::pair {

/// A case parameter without the fields that its case reads. The case ends where it finds that, keeping what it has
/// done, and the dispatch logs it.
class MalformedParameter : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The object that the unit's named references list under `key`; nothing when it is missing.
Ref<Object> Part(const Object& unit, std::string_view key);
/// The sprite renderer on that part.
Ref<SpriteRenderer> PartRenderer(const Object& unit, std::string_view key);
/// The first surface below the unit's "Platform" part, hidden ones included.
Ref<PlatformComponent> PlatformUnder(const Object& unit);
/// The first of the unit's surfaces, in the order of its hierarchy.
Ref<PlatformComponent> FirstPlatform(const Object& unit);
bool HasActiveChild(const Object& object);
/// The template id of the unit on that object; 0 for none.
std::int64_t AssetIdOf(const Object& unit);

/// The fields of a parameter, which '&' joins.
std::vector<std::string> Fields(std::string_view parameter);
/// A template id; throws `MalformedParameter`, naming the case, for anything else.
std::int64_t AssetIdIn(std::string_view text, int caseNumber);

/// A unit of that template, set up and still under the hidden root; nothing, with the error logged, for a template
/// the catalogue lacks.
Ref<Unit> NewUnit(std::int64_t assetId, bool draggable);

}  // namespace rt::pair
