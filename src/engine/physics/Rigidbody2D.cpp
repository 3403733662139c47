/*
 * Exposes the body's settings to field visitors and keeps it in the current world's list of bodies
 * while it is enabled; no motion is computed here.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/World.h"

namespace rt {

std::span<const std::string_view> EnumNames(BodyType) {
    // In the order of the BodyType enumerators; keep the two in step.
    static constexpr std::string_view kNames[] = {"dynamic", "kinematic", "static"};
    return kNames;
}

void Rigidbody2D::Fields(FieldVisitor& field) {
    field("bodyType", bodyType);
    field("velocity", velocity);
    field("angularVelocity", angularVelocity);
    field("gravityScale", gravityScale);
    field("freezeRotation", freezeRotation);
}

void Rigidbody2D::OnEnable() { physics::World::Current().bodies.Add(*this); }
void Rigidbody2D::OnDisable() { physics::World::Current().bodies.Remove(*this); }

}  // namespace rt
