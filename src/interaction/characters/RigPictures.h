#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace rt {

/// The pictures that every character shares, and the names by which the rig recognises a template's own.
namespace RigPicture {
/// The name of an adult's body; every other body is a child's.
inline constexpr std::string_view kAdultBody = "成人-身体";
/// The name of the round open eyes, which close to `kRoundEyesClosed`; all others close to `kEyesClosed`.
inline constexpr std::string_view kRoundEyes = "眼睛1";

inline constexpr std::string_view kAdultHoldingHand = "Picture/成人-左手拿";
inline constexpr std::string_view kChildHoldingHand = "Picture/小孩左手弯";
inline constexpr std::string_view kAdultSeatedFoot = "Picture/成人-左脚坐";
inline constexpr std::string_view kChildSeatedFoot = "Picture/小孩左脚弯";
inline constexpr std::string_view kRoundEyesClosed = "Picture/Eyes/眼睛2";
inline constexpr std::string_view kEyesClosed = "Picture/Eyes/眼睛3";
inline constexpr std::string_view kSecondMouth = "Picture/Mouth/嘴巴2";
inline constexpr std::string_view kThirdMouth = "Picture/Mouth/嘴巴3";
inline constexpr std::string_view kEatingMouth = "Picture/Mouth/吃";
inline constexpr std::string_view kSleepingMouth = "Picture/Mouth/睡觉大嘴巴";

/// A built-in picture; nothing, with an error in the log, when the game was shipped without it.
Ref<Sprite> Load(std::string_view path);
}  // namespace RigPicture

}  // namespace rt
