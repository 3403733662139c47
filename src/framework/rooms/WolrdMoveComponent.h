#pragma once

#include <functional>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The room's panning: the room slides under the camera while the player drags an empty part of it, and glides on
/// after the finger is lifted. It lives on the root object while a room is shown.
class WolrdMoveComponent final : public BaseBehaviour {
public:
    static inline Ref<WolrdMoveComponent> Inst;

    Vec3 worldPos{0};          ///< The pointer at the last press or dragged frame.
    Vec3 speed{0};             ///< Of the glide, in world units a second.
    float minY = 0, maxY = 0;  ///< Rooms that slope widen these.
    float minX = 0, maxX = 0;
    float z = 0;
    /// May change each position that is asked for, before the bounds apply.
    std::function<Vec3(Vec3)> onPositionChanged;
    Vec3 detal{0};      ///< How far the pointer moved in the last dragged frame.
    Vec3 detalPos{0};   ///< The room's position before the last move, less the one asked for.
    float process = 0;  ///< 0 with the room's left end on the screen, 1 with its right end.

    bool IsRun() const { return isRun_; }
    /// False stops panning and gliding; true takes it up again from where the pointer is. Whatever holds the finger
    /// for itself, such as a dragged unit, sets it false for as long as it does.
    void SetIsRun(bool run);
    void Play() { SetIsRun(true); }

    /// For a room of that size, in world units: its left end on the screen.
    void Reset(float width, float height);
    /// Puts the room at the origin, as it is saved.
    void ResetX();

    /// The room's position.
    Vec3 Pos() const;
    /// Moves the room there, as far as its bounds allow.
    void SetPos(Vec3 requested);

    /// What the pointer did in this frame, with its point in the world.
    void OnPointerDown(Vec3 pointer);
    void OnPointerStay(Vec3 pointer);
    void OnPointerUp(Vec3 pointer);
    /// A frame without the pointer.
    void Glide();

private:
    static constexpr float kSpeedKeptPerSecond = 0.1f;
    static constexpr float kSlowestGlide = 1;

    void OnCreate() override { Inst = this; }
    /// After the frame's other updates, so that whatever takes the finger in this frame stops the panning first.
    void OnLateUpdate() override;

    bool isRun_ = true;
};

}  // namespace rt
