#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace rt {

/// One line of text, typed at its end. A click starts the typing; enter, escape or a press elsewhere ends it.
class InputField final : public Control {
public:
    Ref<Text> label;           ///< Shows the text.
    Ref<Object> placeholder;   ///< Optional. Active while there is no text.
    bool decimalOnly = false;  ///< Typing takes only what belongs in a decimal number.

    Event<const std::string&> onValueChanged;

    const std::string& Value() const { return text_; }
    /// A change is reported, as the player's is.
    void SetValue(std::string text);
    bool IsFocused() const { return focused_; }

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerClick(const PointerEvent&) override { SetFocused(IsInteractable()); }
    void SetFocused(bool focused);
    bool IsPressedElsewhere() const;
    void Type(const std::string& typed);
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace rt
