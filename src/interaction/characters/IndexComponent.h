#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A number that a template sets on one of its parts: on a character's outfit, the place in the dress table of
/// the outfit it starts in.
class IndexComponent final : public BaseBehaviour {
public:
    int index = 0;

    void Fields(FieldVisitor& field) override { field("index", index); }
};

}  // namespace rt
