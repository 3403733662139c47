#include "engine/core/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace rt::random {
namespace {

struct Generator {
    std::function<std::uint32_t()> next = std::mt19937(std::random_device()());
};

}  // namespace

// The standard distributions differ between libraries; a seed should give the same game everywhere.
int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Service<Generator>().next() * span >> 32));
}

float Range(float min, float max) {
    const double share = Service<Generator>().next() / double{UINT32_MAX};
    return static_cast<float>(min + (double{max} - min) * share);
}

void Seed(std::uint32_t seed) { SetSource(std::mt19937(seed)); }
void SetSource(std::function<std::uint32_t()> source) { Service<Generator>().next = std::move(source); }

}  // namespace rt::random
