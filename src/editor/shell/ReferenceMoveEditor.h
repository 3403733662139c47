#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

class Object;
class Slider;
class Toggle;

/// The reference picture laid over the room: its slider fades it, and in move mode it can be dragged into place.
/// Its object has a sprite renderer, a box collider and a collider pointer.
class ReferenceMoveEditor final : public Component {
public:
    static constexpr float kZ = 498;

    bool isMove = false;  ///< Move mode.
    Ref<Toggle> toggle;   ///< Switches move mode.
    Ref<Slider> slider;   ///< The picture's alpha.
    Callback<bool> onMoveChanged;
    bool isRun = false;  ///< Being dragged.
    Vec3 offset{0};      ///< From the picture to the pointer, at the press.

    void Fields(FieldVisitor& field) override;

    void SetMove(bool on);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Press(Object&);
    void Release(Object&) { isRun = false; }
    void SetAlpha(float alpha);
};

}  // namespace rt
