/*
 * Turns values into text and text back into values; malformed text gives `std::nullopt`. The
 * number parsers share one path: trim, drop a plus sign, then let `std::from_chars` read the rest.
 * Colours take only that last step, with base 16. The remaining helpers cut, trim and lower text,
 * and make type names readable.
 */
#include "engine/core/Text.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace rt {
namespace {

template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    // `from_chars` is content with a valid beginning, so "12px" would pass as 12 without the check
    // on `stop`. Empty text and values out of range arrive here as errors.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus. "+5" loses its sign here, while "+-5" keeps it
    // and is then refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseWhole<T>(text);
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
std::string ToText(Vec2 value) { return fmt::format("({}, {})", value.x, value.y); }
std::string ToText(Vec3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }
std::string ToText(Color value) { return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const auto digits = ParseWhole<std::uint32_t>(text, 16);
    // The length is checked apart from the value, because leading zeros do not show in the number.
    if (!digits || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    // Six digits get full opacity: "ff8000" becomes 0xff8000ff, whose channels are 1, 128/255, 0
    // and 1.
    const std::uint32_t rgba = text.size() == 6 ? *digits << 8 | 0xff : *digits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    // What follows the last separator is a piece too, so "a,,b" gives three pieces and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // The result is a view into the caller's characters and lives no longer than they do.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It returns null on failure, and
    // the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    constexpr std::string_view kOurs = "rt::";
    const std::string_view name = readable ? readable.get() : type.name();
    // Only a prefix at the very start goes; one inside template arguments stays. The copy is
    // needed because `name` may point into the buffer that is freed on return.
    return std::string(name.starts_with(kOurs) ? name.substr(kOurs.size()) : name);
}

}  // namespace rt
