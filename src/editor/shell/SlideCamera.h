#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

class Camera;

/// Marks the object whose camera the room editor moves.
class CameraSlideComponent final : public Component {};

/// The room editor's camera: a drag on the room pans it sideways and up and down, a flick lets it glide on, and the
/// mouse wheel zooms. It holds still while `isRun` is off, as while an item is being carried.
class SlideCamera final : public Component {
public:
    static constexpr float kZoomStep = 0.2f;
    static constexpr float kSmallestSize =
        0.2f;  ///< Half the height shown, in world units, when zoomed in all the way.

    Vec3 worldPos{0};                    ///< The pointer's world point at the last pan step.
    Vec3 speed{0};                       ///< Of the glide, in world units a second.
    float minLength = 0, maxLength = 0;  ///< The camera's x range.
    float height = 0, totalWidth = 0;    ///< The background strip, in pixels.
    bool isLimit = false;                ///< Keep the camera's x within its range.
    float z = -500;
    Ref<Camera> camera;

    void Fields(FieldVisitor& field) override;

    bool isRun() const { return _isRun; }
    /// Stops the glide too. While off, the camera neither pans nor glides.
    void SetIsRun(bool run);

    /// Fits the strip's height into the view, with the view's left edge on the strip's left end.
    void Reset();

private:
    static constexpr float kSpeedKeptPerSecond = 0.1f;
    static constexpr float kSlowestGlide = 1;

    void OnCreate() override;
    /// The zoom.
    void OnUpdate() override;
    /// The pan, after the frame's other updates, so that whatever takes the pointer in this frame stops it first.
    void OnLateUpdate() override;

    float LimitX(float x) const;

    bool _isRun = true;
    /// A press that the camera saw begin; a press that began while it held still does not pan it.
    bool gripped_ = false;
};

}  // namespace rt
