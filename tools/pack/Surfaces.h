#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "pack/Support.h"

namespace rt::pack {

/// A surface of a unit, read from its stored template. Points are in the space of the unit's root.
struct Surface {
    /// Where the foot of a thing `height` tall comes to rest, when the unit stands at `pose`.
    glm::dvec3 Landing(const glm::dmat4& pose, double height) const;

    /// Where a character of that size sits, as a drop seats it; the landing point when the seat has none.
    glm::dvec3 Seat(const glm::dmat4& pose, bool adult) const;

    std::string name;
    glm::dvec3 anchor{};
    bool hangs = false;  ///< Things hang below the anchor rather than stand on it.
    std::optional<glm::dvec3> adultSeat, childSeat;
};

/// For a character's template, whether it has a grown-up's body; nothing for any other template.
std::optional<bool> CharacterIsAdult(const Json& unit);

/// The surfaces below the template's "Platform" node, in the order in which room lines list their ids.
std::vector<Surface> FindSurfaces(const Json& unit);

/// The height of the template's "drag" collider; 0 when it has none.
double DragHeight(const Json& unit);

/// `turn` is in degrees about z.
glm::dmat4 Pose(const glm::dvec3& position, double turn, const glm::dvec3& scale);

}  // namespace rt::pack
