/*
 * Finds where a unit, stored as a tree of JSON nodes, lets things be put down or characters sit,
 * and places those points for a given pose of the unit. Named looks up an entry node, Follow walks
 * to it while multiplying poses, and CollectSurfaces searches below it. Anchors and seats are kept
 * in the unit's space; Landing and Seat then take them through the pose. Nodes only point into the
 * JSON, which has to stay in place and unchanged meanwhile.
 */
#include "pack/Surfaces.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "interaction/characters/RigPictures.h"
#include "pack/Content.h"

namespace rt::pack {
namespace {

// Added after the pose, so the unit's scale and turn don't affect it.
constexpr double kDepthOnSurface = -1;

/// A stored node and its pose within the template.
struct Node {
    const Json* json;
    glm::dmat4 pose{1};
};

// The default, a point at the origin, also stands for a node without a collider.
struct Span {
    glm::dvec2 low{0}, high{0};
};

// Parts that are missing keep `otherwise`: [2, 3] with 1 gives (2, 3, 1). Parts after the third
// are ignored.
glm::dvec3 Vector(const Json& owner, const char* key, double otherwise) {
    glm::dvec3 vector(otherwise);
    if (!owner.contains(key)) return vector;
    for (size_t i = 0; i < std::min<size_t>(3, owner[key].size()); ++i) vector[int(i)] = owner[key].at(i);
    return vector;
}

// Poses add up on the way down: below a parent at x = 10 with scale 2, a child at x = 3 lands at
// 16. Only the turn about z is read.
std::vector<Node> Children(const Node& parent) {
    std::vector<Node> children;
    if (!parent.json->contains("children")) return children;
    for (const Json& child : (*parent.json)["children"]) {
        const auto pose = Pose(Vector(child, "position", 0), Vector(child, "rotation", 0).z, Vector(child, "scale", 1));
        children.push_back({&child, parent.pose * pose});
    }
    return children;
}

/// Follows a reference such as "#child/grandchild".
std::optional<Node> Follow(const Json& root, const Json& reference) {
    if (!reference.is_string() || !reference.get<std::string>().starts_with('#')) return std::nullopt;
    // Starts with the identity, so the root's own position, rotation and scale are left out.
    Node node{&root};
    for (const std::string& name : Split(reference.get<std::string>().substr(1), '/')) {
        // A bare "#" therefore means the root itself.
        if (name.empty()) continue;
        const auto children = Children(node);
        const auto child = std::ranges::find(children, name, [](const Node& n) { return n.json->value("name", ""); });
        if (child == children.end()) return std::nullopt;
        node = *child;
    }
    return node;
}

// The first entry with the key decides, even if its reference leads nowhere.
std::optional<Node> Named(const Json& root, std::string_view key) {
    const Json* table = FindComponent(root, "NamedReferences");
    for (const Json& entry : table ? table->value("data", Json::array()) : Json::array()) {
        if (entry.at("key") == key) return Follow(root, entry.at("value"));
    }
    return std::nullopt;
}

/// The bounds of the node's collider in its own space.
Span ColliderOf(const Json& node) {
    // A box wins over a polygon. Size (2, 1) with offset (0.5, 0) spans (-0.5, -0.5) to (1.5,
    // 0.5).
    if (const Json* box = FindComponent(node, "BoxCollider2D")) {
        const glm::dvec2 centre = Vector(*box, "offset", 0), half = Vector(*box, "size", 1) / 2.0;
        return {centre - half, centre + half};
    }
    const Json* polygon = FindComponent(node, "PolygonCollider2D");
    if (!polygon || !polygon->contains("points")) return {};
    // Inside out, so that the first point sets both corners.
    Span span{glm::dvec2(INFINITY), glm::dvec2(-INFINITY)};
    for (const Json& point : (*polygon)["points"]) {
        const glm::dvec2 at = glm::dvec2(point.at(0).get<double>(), point.at(1).get<double>()) +
                              glm::dvec2(Vector(*polygon, "offset", 0));
        span = {glm::min(span.low, at), glm::max(span.high, at)};
    }
    return span;
}

std::optional<glm::dvec3> AnchorOf(const Json& root, const Json& platform, const char* field) {
    const auto anchor = Follow(root, platform.value(field, Json()));
    // The fourth column of the pose is its translation, the anchor's origin in the unit's space.
    return anchor ? std::optional<glm::dvec3>(anchor->pose[3]) : std::nullopt;
}

/// Follows the order in which a drop chooses its landing point.
Surface ReadSurface(const Json& root, const Node& node, const Json& platform) {
    Surface surface{.name = node.json->value("name", ""),
                    .adultSeat = AnchorOf(root, platform, "SitPos"),
                    .childSeat = AnchorOf(root, platform, "ChildSitPos")};
    // The order matters: TopPlacePos wins when both resolve, and it alone makes the surface hang.
    for (const char* field : {"TopPlacePos", "PlacePos"}) {
        if (const auto anchor = AnchorOf(root, platform, field)) {
            surface.anchor = *anchor;
            surface.hangs = std::string_view(field) == "TopPlacePos";
            return surface;
        }
    }
    const Span span = ColliderOf(*node.json);
    // Without an anchor the collider's centre serves, and a line moves only its height. For a
    // collider from y = 0 to 4, a linePos of 1 gives 1 and a lineTopPos of 1 gives 3; the top line
    // wins if both are set.
    glm::dvec2 point = (span.low + span.high) / 2.0;
    surface.hangs = platform.value("isTopLine", false);
    if (platform.value("isLine", false)) point.y = span.low.y + platform.value("linePos", 0.0);
    if (surface.hangs) point.y = span.high.y - platform.value("lineTopPos", 0.0);
    // The point was measured in the node's space, unlike the anchors above, which are already in
    // the unit's.
    surface.anchor = node.pose * glm::dvec4(point, 0, 1);
    return surface;
}

// Goes on below a platform too, so nested ones are found; a parent is listed before its children.
void CollectSurfaces(const Json& root, const Node& node, std::vector<Surface>& surfaces) {
    if (const Json* platform = FindComponent(*node.json, "PlatformComponent")) {
        surfaces.push_back(ReadSurface(root, node, *platform));
    }
    for (const Node& child : Children(node)) CollectSurfaces(root, child, surfaces);
}

}  // namespace

// `height` is taken off after the pose and so isn't scaled by it: a hanging surface whose anchor
// lands at y = 5 gives 3 for a height of 2.
glm::dvec3 Surface::Landing(const glm::dmat4& pose, double height) const {
    return glm::dvec3(pose * glm::dvec4(anchor, 1)) + glm::dvec3(0, hangs ? -height : 0, kDepthOnSurface);
}

glm::dvec3 Surface::Seat(const glm::dmat4& pose, bool adult) const {
    const std::optional<glm::dvec3>& seat = adult ? adultSeat : childSeat;
    // Height 0 makes hanging and standing surfaces alike here.
    if (!seat) return Landing(pose, 0);
    return glm::dvec3(pose * glm::dvec4(*seat, 1)) + glm::dvec3(0, 0, kDepthOnSurface);
}

// Nothing means that the unit is no character; a character whose body or sprite can't be found
// counts as a child.
std::optional<bool> CharacterIsAdult(const Json& unit) {
    const Json* state = FindComponent(unit, "ItemStateComponent");
    if (!state || state->value("type", 0) != kCharacterKind) return std::nullopt;
    // As the game tells them apart: by the picture of the part "body".
    const auto body = Named(unit, "body");
    const Json* renderer = body ? FindComponent(*body->json, "SpriteRenderer") : nullptr;
    const Json sprite = renderer ? renderer->value("sprite", Json()) : Json();
    // The slash makes the whole last part of the path match, not just its ending.
    return sprite.is_string() && sprite.get<std::string>().ends_with("/" + std::string(RigPicture::kAdultBody));
}

std::vector<Surface> FindSurfaces(const Json& unit) {
    std::vector<Surface> surfaces;
    if (const auto platforms = Named(unit, "Platform")) CollectSurfaces(unit, *platforms, surfaces);
    return surfaces;
}

double DragHeight(const Json& unit) {
    const auto drag = Named(unit, "drag");
    if (!drag) return 0;
    const Span span = ColliderOf(*drag->json);
    // The length of the second column is the scale along y, whatever the turn: a collider 2 high
    // under a scale of 1.5 gives 3.
    return (span.high.y - span.low.y) * glm::length(drag->pose[1]);
}

// Scales first, then turns by degrees, then moves: (1, 0) with scale 2, turn 90 and position (5,
// 0) ends at (5, 2).
glm::dmat4 Pose(const glm::dvec3& position, double turn, const glm::dvec3& scale) {
    return glm::scale(glm::rotate(glm::translate(glm::dmat4(1), position), glm::radians(turn), {0, 0, 1}), scale);
}

}  // namespace rt::pack
