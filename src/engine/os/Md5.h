#pragma once

#include <string>
#include <string_view>

namespace rt {

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string Md5OfFile(const std::string& path);

}  // namespace rt
