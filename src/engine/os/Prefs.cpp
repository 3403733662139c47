/*
 * Keeps all preferences as one JSON object in memory, read when the Store is made and written back
 * whole after a change. The free functions reach it as a service: the setters save at once, and
 * the getters check the stored type before converting.
 */
#include "engine/os/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/os/Files.h"

namespace rt::prefs {
namespace {

class Store {
public:
    Store() {
        try {
            // update also throws if the file holds something other than an object, so values_
            // stays an object whatever was read.
            if (files::Exists(Path())) values_.update(Json::parse(files::Read(Path())));
        } catch (const std::exception& failure) {
            log::Error("cannot read the preferences: {}", failure.what());
        }
    }

    /// Null for a missing key.
    Json Get(const std::string& key) const { return values_.value(key, Json()); }

    void Set(const std::string& key, Json value) {
        // An equal value costs no write, unless an earlier save failed: then setting it again is
        // another attempt.
        if (Get(key) == value && !unsaved_) return;
        values_[key] = std::move(value);
        unsaved_ = true;
        try {
            files::MakeFolder(files::PersistentDataFolder());
            // Replace keeps the old file whole if it fails; unsaved_ then stays true.
            files::Replace(Path(), values_.dump(2) + '\n');
            unsaved_ = false;
        } catch (const std::exception& failure) {
            log::Error("cannot store the preferences: {}", failure.what());
        }
    }

private:
    static std::string Path() { return files::PersistentDataFolder() + "/preferences.json"; }

    Json values_ = Json::object();
    bool unsaved_ = false;
};

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const Json value = Service<Store>().Get(key);
    // A number stored as text, such as "5", gives the fallback instead of throwing.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json value = Service<Store>().Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Service<Store>().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Service<Store>().Set(key, value); }
bool Has(const std::string& key) { return !Service<Store>().Get(key).is_null(); }

}  // namespace rt::prefs
