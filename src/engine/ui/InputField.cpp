#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace rt {
namespace {

void EraseLastCharacter(std::string& utf8) {
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

bool ContinuesDecimal(const std::string& text, char next) {
    if (next == '-') return text.empty();
    if (next == '.') return text.find('.') == std::string::npos;
    return next >= '0' && next <= '9';
}

}  // namespace

void InputField::SetValue(std::string text) {
    if (text == text_) return;
    text_ = text;
    Show();
    onValueChanged(text);
}

void InputField::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("text", text_);
    field("label", label);
    field("placeholder", placeholder);
    field("decimalOnly", decimalOnly);
}

void InputField::OnUpdate() {
    if (!focused_) return;
    if (IsInteractable()) Type(input::TypedText());
    if (!IsInteractable() || input::WasPressed(Key::kEscape) || IsPressedElsewhere()) SetFocused(false);
}

void InputField::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    input::SetTyping(focused);
    Show();
}

bool InputField::IsPressedElsewhere() const {
    return std::ranges::any_of(input::Touches(), [this](const Touch& touch) {
        if (touch.phase != TouchPhase::kBegan) return false;
        const Ref<Object> pressed = ui::ObjectAt(touch.position);
        return !pressed || !pressed->IsWithin(Entity());
    });
}

void InputField::Type(const std::string& typed) {
    const std::size_t enter = typed.find('\n');
    std::string text = text_;
    for (const char next : typed.substr(0, enter)) {
        if (next == '\b') {
            EraseLastCharacter(text);
        } else if (!decimalOnly || ContinuesDecimal(text, next)) {
            text += next;
        }
    }
    if (enter != std::string::npos) SetFocused(false);
    SetValue(std::move(text));
}

void InputField::Show() {
    if (label) label->text = focused_ ? text_ + "|" : text_;
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace rt
