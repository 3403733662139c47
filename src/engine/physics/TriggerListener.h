#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace rt {

namespace physics {
class World;
}

/// The base of a component that hears, after every fixed step, of the colliders that overlap those of its own object
/// where either of the two is a trigger. No body is needed on either side.
class TriggerListener : public Component {
public:
    virtual void OnTriggerEnter(Collider2D&) {}
    /// At every later step of the overlap.
    virtual void OnTriggerStay(Collider2D&) {}
    /// Also when either collider was switched off, but not when the other was destroyed or this listener is off.
    virtual void OnTriggerExit(Collider2D&) {}

protected:
    /// An override of either calls this one too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::World;

    std::vector<Ref<Collider2D>> FindOverlaps() const;
    void ReportOverlaps();

    std::vector<Ref<Collider2D>> overlaps_;  ///< As of the last step.
};

}  // namespace rt
