#pragma once

#include <cstdint>

/// Templates that the rules make by their fixed ids.
namespace rt::AssetId {

inline constexpr std::int64_t kRoomCamera = 0;
inline constexpr std::int64_t kCharacterDrawer = 20;
inline constexpr std::int64_t kSunMoon = 80;

/// The characters: every one of them stands in a room or waits in the drawer, and exactly once.
inline constexpr std::int64_t kFirstCharacter = 100000;
inline constexpr int kCharacterCount = 98;

inline constexpr bool IsCharacter(std::int64_t assetId) {
    return assetId >= kFirstCharacter && assetId < kFirstCharacter + kCharacterCount;
}

}  // namespace rt::AssetId
