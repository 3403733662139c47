#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Turns the main map's wheel with the finger and lets it snap into the nearest of its slots. It lies on the map's
/// root while the map is shown, and tells who listens whenever another slot comes to the middle.
class WorldRotationComponent final : public BaseBehaviour {
public:
    static constexpr float kSnapSeconds = 1;
    /// The wheel turns by twice the angle that the finger sweeps round the hub.
    static constexpr float kFollow = 2;

    int weight = 8;          ///< Slots round the wheel.
    float radius = 18.057f;  ///< In world units.
    float power = 0.1f;
    /// The new slot and the way it came: +1 when the wheel's angle grew, -1 when it shrank.
    Callback<int, int> onIndexChanged;
    int angle = 0;  ///< A slot's width in degrees.
    float offset = 0;
    int curIndex = 0;
    float perimeter = 0;
    Vec3 eulerAngle{0};  ///< Where the snap ends.
    Vec2 speed{0}, worldPos{0}, direction{0}, screenPos{0};
    float currentX = 0;
    Tween currentTween;  ///< The snap.
    bool isStay = false;

    void Fields(FieldVisitor& field) override {
        field("weight", weight);
        field("radius", radius);
        field("power", power);
    }

    // What the finger does, frame by frame. Points are in world units and screen pixels.

    /// It lands: the wheel stops where it is.
    void OnPointerDown(Vec3 pointerWorld, Vec3 pointerScreen);
    /// It moves: the wheel follows, on a map that turns through its sections.
    void OnPointerStay(Vec3 pointerWorld);
    /// It lifts: the decor wobbles and the wheel snaps.
    void OnPointerUp();

    /// Turns the wheel to those angles and notes the slot that they bring to the middle.
    void Rotation(Vec3 eulerAngles);
    /// Snaps to the nearest slot.
    void SpeedRoation();

private:
    void OnStart() override;
    /// Follows the single pointer. It reads the touch layer, so it stands in MapTouch.cpp.
    void OnUpdate() override;
    /// The slot in the middle at that angle.
    int IndexAt(float zDegrees) const;
};

}  // namespace rt
