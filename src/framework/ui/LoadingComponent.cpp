#include "framework/ui/LoadingComponent.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/ui/Text.h"

namespace rt {

void LoadingComponent::Fields(FieldVisitor& field) { field("textProgress", textProgress); }

ProgressSink LoadingComponent::GetPgoress() const {
    return [label = textProgress](float progress) {
        if (label) label->text = ToText(static_cast<int>(std::floor(progress * 100))) + "%";
    };
}

}  // namespace rt
