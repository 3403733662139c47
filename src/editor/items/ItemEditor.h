#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace rt {

/// The editor's inspector: the selected item's position, turn, alpha and draggable flag, with buttons to mirror and
/// delete it, and an outline round it in the room. It only reports what is changed; the editor applies it.
class ItemEditor final : public Component {
public:
    Ref<Button> turn;                ///< Mirrors the item.
    Ref<LineRenderer> lineRenderer;  ///< The outline, in the world.
    Ref<CanvasGroup> canvasGroup;
    Ref<Toggle> drag_Toggle;
    Ref<InputField> x_Input, y_Input, z_Input;
    Ref<Slider> r_slider;  ///< The turn, in degrees.
    Ref<Slider> alpha_Slider;
    Ref<Text> aplha_Text;
    Ref<Text> id_Text;  ///< The item's template id.
    Ref<Button> delete_Button;

    Callback<Vec3> onPosChanged;
    Callback<float> onAlphaChanged;
    Callback<bool> onDragChanged;
    Callback<float> onAngleChanged;
    Callback<> onDeleteItem;
    Callback<> onTurn;

    void Fields(FieldVisitor& field) override;

    /// What the three fields say; one that does not read as a number counts as 0.
    Vec3 Pos() const;
    /// Shows the position in the fields. Each field reports its change as typing does.
    void SetPos(Vec3 position);
    float Angle() const { return r_slider->Value(); }
    void SetAngle(float angle) { r_slider->SetValue(angle); }
    bool IsDrag() const { return drag_Toggle->IsOn(); }
    void SetIsDrag(bool isDrag) { drag_Toggle->SetOn(isDrag); }
    /// Whether the inspector takes input.
    bool IsEditor() const { return canvasGroup->interactable; }
    void SetIsEditor(bool isEditor) { canvasGroup->interactable = isEditor; }
    void SetID(std::int64_t templateId);
    /// What the alpha's label says.
    float Alpha() const;
    /// Shows the alpha on the slider, without reporting it, and on its label.
    void SetAlpha(float alpha);
    void AlphaChanged(float a);
    /// The outline: a rectangle of the world, from its lower left corner.
    void SetRect(float x, float y, float width, float height);

private:
    static constexpr float kOutlineZ = -499;  ///< Just in front of the camera.

    void OnCreate() override;
};

}  // namespace rt
