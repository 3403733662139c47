#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Marks a collider for the code that looks it up; it does nothing by itself.
class BoRegByColid final : public BaseBehaviour {
public:
    Ref<Collider2D> colid;

    void Fields(FieldVisitor& field) override { field("colid", colid); }
};

}  // namespace rt
