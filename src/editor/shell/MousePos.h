#pragma once

#include "engine/scene/Component.h"

namespace rt {

class Text;

/// Shows where in the room the pointer is.
class MousePos final : public Component {
public:
    Ref<Text> text;

    void Fields(FieldVisitor& field) override;

private:
    void OnUpdate() override;
};

}  // namespace rt
