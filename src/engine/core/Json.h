#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rt {

/// Keeps keys in the order written. Include <nlohmann/json.hpp> in the .cpp that works with one.
using Json = nlohmann::ordered_json;

}  // namespace rt
