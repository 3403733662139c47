#pragma once

#include <string>

/// Small values kept between runs, in the persistent data folder. A change is stored at once; if that fails, it is
/// logged and the value holds for this run. A key that is missing, or holds the other type, gives the fallback.
namespace rt::prefs {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);
bool Has(const std::string& key);

}  // namespace rt::prefs
