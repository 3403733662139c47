#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

class InputField;
class Object;
class SceneSerialization;
class Toggle;

/// Moves the room's background item with a drag while its toggle is on.
class BackgroundMoveEditor final : public Component {
public:
    Ref<Object> b;  ///< Hidden while the background moves.
    bool isMove = false;
    Ref<Toggle> toggle;
    Ref<InputField> x_Input, y_Input;  ///< Shown beside the toggle; typing in them moves nothing.
    Ref<SceneSerialization> sceneSerialization;
    Callback<bool> onMoveChanged;
    Ref<Object> target;  ///< The background item.
    Vec3 mousePos{0};

    void Fields(FieldVisitor& field) override;

    void SetMove(bool on);

private:
    void OnUpdate() override;
    void FollowBackground();

    bool started_ = false;
};

}  // namespace rt
