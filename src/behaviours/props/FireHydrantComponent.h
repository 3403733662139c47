#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class FireControlObject;

/// The room's fire drill: a registry on the root object that all fire props join, so that a touch on any of them
/// lights or puts out every one. The first prop to wake adds it; the first to be disabled destroys it.
class FireHydrantComponent final : public BaseBehaviour {
public:
    bool isActive = false;                            ///< The fires burn.
    std::vector<Ref<FireControlObject>> fireObjects;  ///< In joining order.

    void Fields(FieldVisitor& field) override;

    void AddFireControlObject(FireControlObject& prop);
    /// Lights every member when they are out, otherwise puts every one out.
    void Ergodic();
};

}  // namespace rt
