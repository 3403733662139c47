#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

class FunctionCompent;

/// A sofa that turns into a bed and back with an animation, when tapped while nothing lies on either. It sits on the
/// sofa and on the bed, which is a unit of its own; the sofa's busy flag says that the bed is out.
class SofaBedSpecial final : public BaseBehaviour {
public:
    std::int64_t sofaID = 0, bedID = 0;
    bool isSofa = false;  ///< This copy sits on the sofa.
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;

    void Fields(FieldVisitor& field) override;

    void OnTouch();

private:
    static constexpr const char* kFolding = "1-0";
    static constexpr const char* kUnfolding = "0-1";
    static constexpr float kSwapSeconds = 1;

    void OnCreate() override;
    /// The sofa finds its bed, or makes it hidden, and holds it as its child.
    void OnStart() override;
    /// The sofa's function state, whichever of the pair is touched.
    Ref<FunctionCompent> SofaState() const;
};

}  // namespace rt
