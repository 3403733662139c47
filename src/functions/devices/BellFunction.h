#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A wall clock whose hands show the time of day.
class BellFunction final : public BaseBehaviour {
public:
    Ref<Object> Hour, Minute;  ///< The hands, turning about their own origins.

    void Fields(FieldVisitor& field) override {
        field("Hour", Hour);
        field("Minute", Minute);
    }

private:
    /// The hands are set once, and stay.
    void OnStart() override;
};

}  // namespace rt
