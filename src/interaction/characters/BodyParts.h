#pragma once

#include <string_view>

namespace rt {

/// The tags of a character's body-part colliders, which the hover and drop rules match. Each such collider lies
/// below the character's part "root" and carries a surface that decides what the part takes.
namespace BodyPart {
inline constexpr std::string_view kHat = "hatCollider";
inline constexpr std::string_view kFaceMask = "faceMaskCollider";
inline constexpr std::string_view kBlinder = "blinderCollider";  ///< Glasses and the like.
inline constexpr std::string_view kMouth = "mouthCollider";
inline constexpr std::string_view kRightHand = "rightHandCollider";
inline constexpr std::string_view kLeftHand = "leftHandCollider";
inline constexpr std::string_view kBody = "bodyCollider";
}  // namespace BodyPart

/// The names by which callers choose a hand. Any text but `kLeft` means the right hand.
namespace Hand {
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kRight = "right";
}  // namespace Hand

}  // namespace rt
