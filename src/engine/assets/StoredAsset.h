#pragma once

#include "engine/scene/Loading.h"

// Makes an asset of any kind, templates included, in two steps, so that assets may refer to one another.
namespace rt {

/// The asset with its fields at their defaults. A template takes its name from its stored node.
Instance& CreateStoredAsset(std::string_view kind, std::string name, const Json& stored);
void FillStoredAsset(Instance& asset, const Json& stored, const AssetResolver& resolver);

}  // namespace rt
