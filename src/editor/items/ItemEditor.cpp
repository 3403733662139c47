/*
 * Runs the inspector panel for the selected item. User input arrives through the widgets' events
 * and leaves through the panel's callbacks, while the setters carry an item's values the other
 * way, into the widgets. The position and the alpha are read back from the text on show, so that
 * text is the panel's state.
 */
#include "editor/items/ItemEditor.h"

#include "engine/core/Text.h"

namespace rt {
namespace {

// Text that does not parse as a number counts as 0, so a half-typed field still gives a usable
// position.
float NumberIn(const std::string& text) { return ParseFloat(text).value_or(0); }

}  // namespace

void ItemEditor::Fields(FieldVisitor& field) {
    field("turn", turn);
    field("lineRenderer", lineRenderer);
    field("canvasGroup", canvasGroup);
    field("drag_Toggle", drag_Toggle);
    field("x_Input", x_Input);
    field("y_Input", y_Input);
    field("z_Input", z_Input);
    field("r_slider", r_slider);
    field("alpha_Slider", alpha_Slider);
    field("aplha_Text", aplha_Text);
    field("id_Text", id_Text);
    field("delete_Button", delete_Button);
}

void ItemEditor::OnCreate() {
    SetIsEditor(false);
    x_Input->decimalOnly = true;
    for (const Ref<InputField>& input : {x_Input, y_Input, z_Input}) {
        // Set before the subscription below, so this first value is not reported as a move.
        input->SetValue("0");
        // A change in one field sends all three coordinates, read together from the fields.
        input->onValueChanged.Subscribe(this, [this](const std::string&) { onPosChanged(Pos()); });
    }
    delete_Button->onClick.Subscribe(this, [this] { onDeleteItem(); });
    drag_Toggle->onValueChanged.Subscribe(this, [this](bool on) { onDragChanged(on); });
    r_slider->onValueChanged.Subscribe(this, [this](float value) { onAngleChanged(value); });
    turn->onClick.Subscribe(this, [this] { onTurn(); });
    alpha_Slider->onValueChanged.Subscribe(this, &ItemEditor::AlphaChanged);
}

Vec3 ItemEditor::Pos() const {
    return {NumberIn(x_Input->Value()), NumberIn(y_Input->Value()), NumberIn(z_Input->Value())};
}

void ItemEditor::SetPos(Vec3 position) {
    x_Input->SetValue(ToText(position.x));
    y_Input->SetValue(ToText(position.y));
    z_Input->SetValue(ToText(position.z));
}

void ItemEditor::SetID(std::int64_t templateId) { id_Text->text = ToText(templateId); }

float ItemEditor::Alpha() const { return NumberIn(aplha_Text->text); }

void ItemEditor::SetAlpha(float alpha) {
    // Without notice, since a notifying set would lead back into `AlphaChanged`, which calls this
    // method.
    alpha_Slider->SetValueWithoutNotify(alpha);
    aplha_Text->text = ToText(alpha);
}

void ItemEditor::AlphaChanged(float a) {
    // Must come first: `Alpha` reads the text that this call writes.
    SetAlpha(a);
    onAlphaChanged(Alpha());
}

void ItemEditor::SetRect(float x, float y, float width, float height) {
    // The corners run round from (x, y): a rectangle at (1, 2), 3 wide and 1 high, gives (1, 2),
    // (4, 2), (4, 3), (1, 3).
    lineRenderer->points = {
        {x, y, kOutlineZ}, {x + width, y, kOutlineZ}, {x + width, y + height, kOutlineZ}, {x, y + height, kOutlineZ}};
}

}  // namespace rt
