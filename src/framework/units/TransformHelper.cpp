/*
 * Lists what lies below a root by taking its whole subtree and dropping the front entry before any
 * filtering, while the root is still certain to be there.
 */
#include "framework/units/TransformHelper.h"

namespace rt {

std::vector<Ref<Object>> ObjectTransformHelper::GetChilds(Object& root, const Filter& filter) {
    std::vector<Ref<Object>> found = root.Subtree(Inactive::kInclude);
    found.erase(found.begin());  // The root itself.
    if (filter) std::erase_if(found, [&](const Ref<Object>& object) { return !filter(*object); });
    return found;
}

}  // namespace rt
