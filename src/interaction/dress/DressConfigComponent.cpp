/*
 * Loads the dress table and its pictures, then answers look-ups by id. `OnAwake` fills two maps:
 * `dict` leads from a row's hanging, body or folded id to a copy of the row, and `SpriteDict` from
 * a picture id to its sprite. The look-ups read these maps without waiting, so they can answer in
 * full only after that task has finished. `GetSprite` also writes to `SpriteDict`, as it keeps
 * each unit template picture that it fetches.
 */
#include "interaction/dress/DressConfigComponent.h"

#include <charconv>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

/// The number that a key of the pictures' table writes in decimal; throws for any other text.
int PictureId(const std::string& key) {
    int id = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, id);
    // `from_chars` reports no error when it stops early, so "12a" gives 12 and is refused only
    // because `stop` falls short of the end.
    if (key.empty() || error != std::errc() || stop != end) {
        throw std::runtime_error(fmt::format("{}: the key \"{}\" is no picture id", DressConfigComponent::kAsset, key));
    }
    return id;
}

}  // namespace

Task<> DressConfigComponent::OnAwake() {
    log::Debug("DressConfigComponent ===>Start");
    dressConfigs = Game::Manager<ConfigComponent>()->GetAll<DressConfig>();
    for (const DressConfig& row : dressConfigs) {
        Enter(row.hitch, row);
        Enter(row.body, row);
        Enter(row.fold, row);
    }
    const Ref<Object> holder = co_await BundleHelper::LoadAssetAsync<Object>(kAsset);
    std::unordered_set<int> seen;
    for (const NamedReferences::Entry& entry : holder->GetComponent<NamedReferences>()->data) {
        const int id = PictureId(entry.key);
        // The numbers are compared, not the texts: "7" and "007" both give 7 and clash.
        if (!seen.insert(id).second) {
            throw std::runtime_error(fmt::format("{}: the picture {} is listed twice", kAsset, id));
        }
        const Ref<Object> piece = entry.value.As<Object>();
        const Ref<SpriteRenderer> shown =
            piece ? piece->GetComponentInChildren<SpriteRenderer>(Inactive::kInclude) : nullptr;
        SpriteDict[id] = shown ? shown->sprite : nullptr;
    }
    log::Debug("DressConfigComponent ===>End");
}

void DressConfigComponent::Enter(int id, const DressConfig& row) {
    // The first row to name an id keeps it.
    if (id != 0) dict.try_emplace(id, row);
}

const DressConfig* DressConfigComponent::IdToConfig(int id) const {
    const auto found = dict.find(id);
    return found == dict.end() ? nullptr : &found->second;
}

Ref<Sprite> DressConfigComponent::GetSprite(int id) {
    // A stored null counts as found, so a listed picture without a renderer stays none and is not
    // looked up as a unit template, even under an id such as 1005.
    if (const auto found = SpriteDict.find(id); found != SpriteDict.end()) return found->second;
    if (id < kFirstTemplateId) return nullptr;
    const Ref<Sprite> picture = UnitManager::Inst->GetUnitSprit(id);
    SpriteDict[id] = picture;
    return picture;
}

OutfitPictures DressConfigComponent::GetTextures(const DressConfig& config) {
    return {GetSprite(config.body), GetSprite(config.hand), GetSprite(config.foot), GetSprite(config.curveHand),
            GetSprite(config.curveFoot)};
}

}  // namespace rt
