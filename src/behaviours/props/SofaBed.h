#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/touch/InputState.h"

namespace rt {

class DragPhysics;

/// A sofa whose bed part, a unit of its own, slides out at a tap and back in at the next while nothing lies on it.
/// The bed part keeps where it is in its local scale z, so that a saved room keeps it: 1 in, 0.9 out.
class SofaBed final : public BaseBehaviour {
public:
    int childID = 0;        ///< The bed part's template.
    int hierarchy = 0;      ///< The bed part's place among the sofa's children, from `shade`.
    int hierarchyNext = 0;  ///< How many places later it is drawn while out.
    Ref<Object> shade;      ///< Shown while the bed part is in.
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;
    float speed = 0.3f;  ///< Seconds a slide takes.

    Ref<Unit> unit;  ///< The bed part.
    Ref<AudioSource> music;
    Ref<DragPhysics> dps;  ///< Its local position is the length of a slide.
    Ref<Object> platform;  ///< The bed part's surfaces.

    void Fields(FieldVisitor& field) override;

    void OnTouch();

private:
    static constexpr float kIn = 1, kOut = 0.9f;

    Tween slide_;
    Vec3 slideTo_{0};  ///< Where the running slide ends; a room left mid-slide is kept with the bed part there.
    static constexpr float kRestoredOutDelay = 0.04f;

    void OnCreate() override;
    /// Finds the bed part and takes it in as a child.
    void OnStart() override;
    static bool IsOut(const Object& part);
    static void SetDepth(Object& part, float depth);
    void Shift(int places) const;
    Routine ShowRestoredOut();
    Routine FinishSlide(bool out);
};

}  // namespace rt
