#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Json.h"

namespace rt {

/// A number of a JSON text as a `T`, for a reader of files that may be damaged: a number that `T` cannot hold (a huge
/// one, or one beyond the range of a float) throws `std::out_of_range`, where a plain conversion would give some
/// other value or none at all. A whole-number `T` takes a fraction as its whole part. A value that is no number
/// throws as `get` does.
template <class T>
T NumberAs(const Json& value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    const auto refuse = [&] { throw std::out_of_range("the number " + value.dump() + " is out of range"); };
    if (!value.is_number()) return value.get<T>();
    if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            if (!std::in_range<T>(value.get<std::uint64_t>())) refuse();
        } else if (value.is_number_integer()) {
            if (!std::in_range<T>(value.get<std::int64_t>())) refuse();
        } else {
            // The bounds as doubles: the lowest is exact, and one past the highest is a power of two.
            const double number = value.get<double>();
            if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)) {
                refuse();
            }
        }
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) refuse();
    }
    return value.get<T>();
}

}  // namespace rt
