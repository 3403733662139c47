#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

namespace rt::nodegraph {

/// For an authoring tool: watches a text field, and reports a changed text once a frame.
class TextFieldBinding final : public Component {
public:
    /// Takes the place of the field's earlier binding.
    static TextFieldBinding& Binding(InputField& textField, Callback<const std::string&> onChanged) {
        DestroyNow(textField.GetComponent<TextFieldBinding>());
        auto& binding = textField.Entity().AddComponent<TextFieldBinding>();
        binding.value_ = textField.Value();
        binding.textField_ = textField;
        binding.onChanged_ = std::move(onChanged);
        return binding;
    }

private:
    void OnUpdate() override {
        if (!textField_ || textField_->Value() == value_) return;
        value_ = textField_->Value();
        onChanged_(value_);
    }

    std::string value_;  ///< The text last seen.
    Ref<InputField> textField_;
    Callback<const std::string&> onChanged_;
};

}  // namespace rt::nodegraph
