#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A little skier on the map who comes down the hill by the ski house, is gone for a while and comes again.
class MainSkiComponent final : public BaseBehaviour {
public:
    static constexpr float kRunSeconds = 3, kAwaySeconds = 5;

    Ref<Object> trToyMan;      ///< The figure.
    std::vector<Vec3> posArr;  ///< Its run, in its parent's space.
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("trToyMan", trToyMan);
        field("posArr", posArr);
    }

private:
    void OnCreate() override;
};

}  // namespace rt
