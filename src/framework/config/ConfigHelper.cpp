#include "framework/config/ConfigHelper.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Loading.h"
#include "framework/assets/NamedReferences.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/core/Game.h"

namespace rt {
namespace {

std::string TextUnder(const Object& holder, const std::string& key) {
    const Ref<TextAsset> asset = holder.GetComponent<NamedReferences>()->Get<TextAsset>(key);
    if (!asset) throw std::runtime_error(holder.Name() + " has no text " + key);
    return asset->text;
}

}  // namespace

std::string ConfigHelper::GetText(const std::string& key) {
    try {
        return TextUnder(Game::Manager<ResourcesComponent>()->GetAsset<Object>(kBundle, kAsset), key);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("load config file fail, key: " + key));
    }
}

std::string ConfigHelper::GetGlobal() {
    try {
        return TextUnder(*resources::Load<Object>("KV"), "GlobalProto");
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("load global config file fail"));
    }
}

void ConfigHelper::Parse(std::string_view text, const std::function<void(FieldVisitor&)>& visit) {
    Json stored = Json::parse(text);
    if (stored.is_object()) {
        for (auto member = stored.begin(); member != stored.end();) {
            member = member->is_null() ? stored.erase(member) : std::next(member);
        }
    }
    detail::LoadFields(visit, stored, {});
}

}  // namespace rt
