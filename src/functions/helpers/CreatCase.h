#pragma once

#include <array>
#include <cstdint>

namespace rt {

/// The wrapped forms, a gift box or an ice block, that a wrapped thing takes.
class CreatCase {
public:
    /// The gift boxes, of which a wrapped gift takes one at random.
    static constexpr std::array<std::int64_t, 5> GifeType{3272, 3274, 3276, 3278, 3280};
    /// The ice blocks; the same templates serve.
    static constexpr std::array<std::int64_t, 5> IceType = GifeType;

    /// One of the gift boxes, each as likely.
    static std::int64_t GetGife();
};

}  // namespace rt
