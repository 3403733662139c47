#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/ui/UI.h"

namespace rt {

/// Makes panels from bundles.
class UIFactoryHelper {
public:
    /// A new instance of the panel `name` from the bundle of that name; nothing, with the failure logged, when it
    /// cannot be had.
    static Task<Ref<UI>> Create(std::string name);
};

}  // namespace rt
