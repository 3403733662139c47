#pragma once

#include <string>

#include "behaviours/touch/BoOnceSke.h"

namespace rt {

/// Takes its unit out of the room when the one-shot on its object has played `skeName` to its end `maxCount` times:
/// a bubble that pops after a few taps.
class BoPlayOnceSkeRemove final : public BaseBehaviour {
public:
    std::string skeName;
    int maxCount = 0;
    int count = 0;

    void Fields(FieldVisitor& field) override {
        field("skeName", skeName);
        field("maxCount", maxCount);
        field("count", count);
    }

private:
    void OnCreate() override;
    void Completed();
};

}  // namespace rt
