#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A bathtub, which a bucket fills: its water is hidden until then, and stays once shown.
class BoBathtub final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    Ref<Object> goWater;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("goWater", goWater);
    }

    void ShowWater();
    bool GetWaterDisplay() const;

private:
    void OnCreate() override;
};

}  // namespace rt
