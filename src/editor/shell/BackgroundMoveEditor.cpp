/*
 * Shifts the background item by the pointer's movement while move mode is on. The first update
 * hooks up the toggle and the serialization's change event, which keeps `target` on the current
 * background; later updates read the pointer and move that target.
 */
#include "editor/shell/BackgroundMoveEditor.h"

#include "editor/shell/SceneSerialization.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

void BackgroundMoveEditor::Fields(FieldVisitor& field) {
    field("b", b);
    field("toggle", toggle);
    field("x_Input", x_Input);
    field("y_Input", y_Input);
    field("sceneSerialization", sceneSerialization);
}

void BackgroundMoveEditor::SetMove(bool on) {
    isMove = on;
    if (b) b->SetActive(!on);
    onMoveChanged(on);
}

void BackgroundMoveEditor::FollowBackground() {
    target = sceneSerialization ? sceneSerialization->backrgoundItem : nullptr;
}

void BackgroundMoveEditor::OnUpdate() {
    if (!started_) {
        started_ = true;
        if (toggle) toggle->onValueChanged.Subscribe(this, &BackgroundMoveEditor::SetMove);
        FollowBackground();
        if (sceneSerialization) {
            sceneSerialization->onBackgroundChanged.Subscribe(this, &BackgroundMoveEditor::FollowBackground);
        }
    }
    if (!isMove) return;
    switch (InputHelper::GetEvent()) {
        case InputEvent::kDown: mousePos = InputHelper::GetWorldPoint(); break;
        case InputEvent::kStay: {
            const Vec3 pointer = InputHelper::GetWorldPoint();
            if (target) {
                const Vec3 at = target->Position();
                // Adds only the step since the last reading: a pointer going from x 2 to 2.5 takes
                // an item at 10 to 10.5. The depth stays as it is.
                target->SetPosition({at.x + pointer.x - mousePos.x, at.y + pointer.y - mousePos.y, at.z});
            }
            // Without this the whole distance from the press would be added again on each update.
            mousePos = pointer;
            break;
        }
        default: break;
    }
}

}  // namespace rt
