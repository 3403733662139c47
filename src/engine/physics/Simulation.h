#pragma once

namespace rt::physics {

class World;

/// Moves the world's bodies by one fixed step.
void StepBodies(World& world);

}  // namespace rt::physics
