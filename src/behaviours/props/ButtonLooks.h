#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"

namespace rt {

/// A button set that shows one of its looks at a time and steps through them in turn, in step with its family.
namespace button_looks {

/// The look after `index`: the first when none shows yet, then each in turn, and the first again after the last.
inline int Next(int index, std::size_t count) {
    const int next = index + 1;
    return index < 0 ? 0 : next < static_cast<int>(count) ? next : 0;
}

/// Shows look `index` of `looks` and hides the others.
inline void Show(const std::vector<Ref<Object>>& looks, int index) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i]) looks[i]->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace button_looks
}  // namespace rt
