#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// The stages of the garden's plants. A plant grows by turning into its alternative form, the next stage, while an
// animation named for the step plays; the last stage of each line bears fruit.
namespace rt::plants {

/// How a plant grows into the stage `next`: its animation, and how long that takes.
struct Growth {
    std::int64_t next;
    const char* animation;
    float seconds;
};

inline constexpr const char* kSeedlingToYoung = "0-1";
inline constexpr const char* kYoungToGrown = "1-2";
inline constexpr const char* kGrownToFruiting = "2-3";

/// Each plant line, from its seedling's next stage on.
inline constexpr std::array kGrowth{
    Growth{1501, kSeedlingToYoung, 1.35f}, Growth{1134, kYoungToGrown, 1.35f}, Growth{1502, kGrownToFruiting, 1.0f},
    Growth{1495, kSeedlingToYoung, 0.78f}, Growth{1205, kYoungToGrown, 0.85f}, Growth{1115, kGrownToFruiting, 1.0f},
    Growth{1485, kSeedlingToYoung, 0.8f},  Growth{1486, kYoungToGrown, 1.17f}, Growth{1136, kGrownToFruiting, 1.35f},
    Growth{5585, kSeedlingToYoung, 0.6f},  Growth{5586, kYoungToGrown, 1.66f}, Growth{5587, kGrownToFruiting, 1.66f},
    Growth{5897, kSeedlingToYoung, 0.46f}, Growth{5914, kYoungToGrown, 2.0f},  Growth{5896, kSeedlingToYoung, 0.5f},
    Growth{5913, kYoungToGrown, 1.0f},
};

/// The stages that bear fruit, the last of each line.
inline constexpr std::array<std::int64_t, 6> kFruiting{1502, 1115, 1136, 5587, 5914, 5913};

/// How a plant grows into that stage; nothing for a stage that no plant grows into.
inline std::optional<Growth> GrowthInto(std::int64_t stage) {
    const auto found = std::ranges::find(kGrowth, stage, &Growth::next);
    return found == kGrowth.end() ? std::nullopt : std::optional<Growth>(*found);
}

inline bool BearsFruit(std::int64_t stage) { return std::ranges::find(kFruiting, stage) != kFruiting.end(); }

}  // namespace rt::plants
