#pragma once

#include <cstdint>
#include <functional>

namespace rt::random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);

/// Any element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

/// Makes the rest of the run repeatable.
void Seed(std::uint32_t seed);
/// Replaces the generator with one that gives 32 bits a call.
void SetSource(std::function<std::uint32_t()> source);

}  // namespace rt::random
