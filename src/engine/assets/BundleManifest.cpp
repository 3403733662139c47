/*
 * Finds all that a bundle needs by walking the dependency map breadth first.
 */
#include "engine/assets/BundleManifest.h"

#include <algorithm>

namespace rt {

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> all;
    const auto addDirectOnes = [&](const std::string& name) {
        const auto direct = dependencies.find(name);
        if (direct == dependencies.end()) return;
        for (const std::string& needed : direct->second) {
            if (std::ranges::find(all, needed) == all.end()) all.push_back(needed);
        }
    };
    addDirectOnes(bundle);
    // The list grows during the loop and is its own queue. If A needs B and B needs A, A's result
    // is B, A, and the walk ends.
    for (std::size_t i = 0; i < all.size(); ++i) addDirectOnes(all[i]);
    return all;
}

}  // namespace rt
