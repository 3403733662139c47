#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"

// Text in and out. None of it depends on the locale.
namespace rt {

/// "True" or "False".
std::string ToText(bool value);
/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(Color value);

/// Each takes the whole text, white space around it aside, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Six or eight hexadecimal digits, with or without a leading '#'.
std::optional<Color> ParseColor(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// A type's name as written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace rt
