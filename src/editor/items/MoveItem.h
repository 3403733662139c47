#pragma once

#include "engine/core/Event.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace rt {

/// A handle on one collider of an editor item: pressed, it drags the whole item, shows in red the item whose surface
/// lies under it, and puts the item there when let go.
class MoveItem final : public Component {
public:
    bool isRun = false;                  ///< This handle is dragging the item.
    Vec3 offset{0};                      ///< From the item to the pointer, at the press.
    Callback<bool> onChangedState;       ///< True when a drag starts; false a frame after it ends.
    Callback<Vec3> onPositionChanged;    ///< The item's new world position, in each frame of a drag.
    Ref<Object> target;                  ///< The item's root, which moves.
    Ref<SpriteRenderer> parentPlatform;  ///< The picture of the item that offers the surface under the probe.
    Ref<Object> currentPlatform;         ///< That surface.
    Vec3 pos{0};                         ///< Where the probe found the surface; the handle itself otherwise.

    /// The turn of the item in the picture's plane.
    float Angle() const { return target->LocalEulerAngles().z; }
    /// Mirrors the item from left to right.
    void Turn();
    /// Puts the item there, unless this handle is dragging it: then the item follows the pointer alone.
    void SetPos(Vec3 position);
    void SetAngle(float v) { target->SetLocalEulerAngles({0, 0, v}); }
    /// Every picture of the item, and of what it carries, keeps its colour with this alpha.
    void SetAlpha(float a);

    /// Looks for the surface below the item, leaving out its own and those of what it carries. True when one of
    /// another item lies there; that item is then shown in red.
    bool Probe();
    /// Puts the item on the surface that the last probe found, or into the room.
    void Settle();

private:
    static constexpr float kProbeLength = 100;
    static constexpr float kProbeLineWidth = 0.03f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { HideProbeLine(); }
    void OnDestroy() override { HideProbeLine(); }

    void Press(Object&);
    void Release(Object&);
    /// The end of a drag is told a frame later, when the item has settled.
    Routine ReportEnd();
    void ResetHighlight();
    void ShowProbeLine();
    void HideProbeLine();

    Ref<LineRenderer> probeLine_;
};

}  // namespace rt
