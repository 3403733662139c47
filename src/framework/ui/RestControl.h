#pragma once

#include "engine/scene/Object.h"

namespace rt {

class Button;

/// The reset dialog: its `Yes` deletes every saved room.
class RestControl final : public Component {
public:
    Ref<Button> Close, Yes;

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void Hide() { Entity().SetActive(false); }
    void Confirm();
};

}  // namespace rt
