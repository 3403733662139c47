#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layer.h"

namespace rt {

/// Where a cast met a collider. False when it met none.
struct RaycastHit {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};    ///< Of the surface; against the cast's direction when that began inside.
    Vec2 centroid{0};  ///< Where the centre of the cast box stood; for a ray, the point.
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace rt

/// Queries see transforms as they are now and skip inactive and disabled colliders. Casts answer nearest first;
/// ties, and the answers of overlaps, come by world z (smallest first) and then oldest first. Angles are degrees.
namespace rt::physics {

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();
inline constexpr Vec2 kGravity{0, -9.81f};
inline constexpr Vec2 kDown{0, -1};

/// Whether a query finds trigger colliders. Those without this argument do.
enum class Triggers { kSkip, kInclude };

/// A cast that starts inside a collider hits it there, at distance 0; with no direction it finds only those.
RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kNoLimit, LayerMask layers = LayerMask::All());
std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kNoLimit,
                                   LayerMask layers = LayerMask::All());
std::vector<RaycastHit> BoxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance = kNoLimit,
                                   LayerMask layers = LayerMask::All());

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float angle = 0,
                                           LayerMask layers = LayerMask::All());
/// The other colliders that overlap `collider`; none while that is itself switched off.
std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::kSkip);

/// An ignored pair neither collides nor triggers, for as long as both exist. Queries are not affected.
void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b);

}  // namespace rt::physics
