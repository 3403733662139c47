/*
 * Blends between the two keys around a time; before the first or after the last, that key's colour
 * holds.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace rt {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // Strictly later, so the division below is never by zero, even with two keys at one time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& last = next[-1];
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

}  // namespace rt
