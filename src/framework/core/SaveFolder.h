#pragma once

#include <string>

#include "engine/os/Files.h"

namespace rt {

/// Where the rooms are saved, without a trailing separator.
inline std::string SaveFolder() { return files::PersistentDataFolder() + "/GameData"; }

}  // namespace rt
