#pragma once

#include <cstdint>

/// Templates that the rules make by their fixed ids.
namespace rt::AssetId {

inline constexpr std::int64_t kRoomCamera = 0;
inline constexpr std::int64_t kCharacterDrawer = 20;
inline constexpr std::int64_t kSunMoon = 80;

}  // namespace rt::AssetId
