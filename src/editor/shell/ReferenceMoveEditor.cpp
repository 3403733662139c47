/*
 * Lets the reference picture be faded and dragged. A press on its collider in move mode starts the
 * drag and records the grip, updates follow the pointer, and the release or the end of move mode
 * stops it.
 */
#include "editor/shell/ReferenceMoveEditor.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/ColliderPointer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

void ReferenceMoveEditor::Fields(FieldVisitor& field) {
    field("toggle", toggle);
    field("slider", slider);
}

void ReferenceMoveEditor::OnCreate() {
    if (toggle) {
        // Set before subscribing, so that this change does not call `SetMove`.
        toggle->SetOn(false);
        toggle->onValueChanged.Subscribe(this, &ReferenceMoveEditor::SetMove);
    }
    if (slider) slider->onValueChanged.Subscribe(this, &ReferenceMoveEditor::SetAlpha);
    ColliderPointer& pointer = Entity().GetOrAddComponent<ColliderPointer>();
    pointer.Down.Subscribe(this, &ReferenceMoveEditor::Press);
    pointer.Up.Subscribe(this, &ReferenceMoveEditor::Release);
}

void ReferenceMoveEditor::SetMove(bool on) {
    isMove = on;
    // `OnUpdate` looks at `isRun` alone, so a drag under way must be ended here.
    if (!on) isRun = false;
    onMoveChanged(on);
    const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>();
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    if (!picture || !box || !picture->sprite) return;
    const Vec2 size = picture->sprite->Size();
    box->SetSize(size);
    // Fits the box to a sprite that extends right from its object: with a width of 10 the centre
    // lies at 5, and the box covers x 0 to 10.
    box->SetOffset({size.x / 2, 0});
}

void ReferenceMoveEditor::SetAlpha(float alpha) {
    if (const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>()) picture->color.a = alpha;
}

void ReferenceMoveEditor::Press(Object&) {
    if (!isMove || ui::IsPointerOverUi()) return;
    isRun = true;
    // Keeping the grip stops the picture from jumping its origin to the pointer.
    offset = InputHelper::GetWorldPoint() - Entity().Position();
}

void ReferenceMoveEditor::OnUpdate() {
    if (!isRun) return;
    const Vec3 pointer = InputHelper::GetWorldPoint();
    Entity().SetPosition({pointer.x - offset.x, pointer.y - offset.y, kZ});
}

}  // namespace rt
