#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace rt {

/// Searches below an object.
class ObjectTransformHelper {
public:
    using Filter = std::function<bool(Object&)>;

    /// Every descendant of `root`, itself excluded, depth first, each before its children, that passes `filter`
    /// (all of them without one), switched off or not.
    static std::vector<Ref<Object>> GetChilds(Object& root, const Filter& filter = nullptr);
};

namespace Model {
/// The same search under the name that the room editor's code uses.
using TransformHelper = ObjectTransformHelper;
}  // namespace Model

}  // namespace rt
