#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

enum class BodyType {
    kDynamic,    ///< Falls, and is stopped by solid colliders.
    kKinematic,  ///< Moves by its velocity alone.
    kStatic
};

std::span<const std::string_view> EnumNames(BodyType);

/// Moves its object at every fixed step, as one piece with the colliders on it and below it. Code may move the
/// object too: the body goes on from there.
class Rigidbody2D final : public Component {
public:
    BodyType bodyType = BodyType::kDynamic;
    Vec2 velocity{0};           ///< Units a second.
    float angularVelocity = 0;  ///< Degrees a second.
    float gravityScale = 1;
    bool freezeRotation = false;

    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
