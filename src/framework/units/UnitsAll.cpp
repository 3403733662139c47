/*
 * Indexes the scene's unit templates once, on creation, and answers lookups by id or by sprite.
 * The keys of the groups only decide which entries are read; the index itself goes by each
 * template's `Item::assetId`. A key that is not a number, or two templates with one id, stops the
 * set-up with an exception.
 */
#include "framework/units/UnitsAll.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"

namespace rt {

std::int64_t CatalogueId(const std::string& key) {
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), id);
    // from_chars stops at the first foreign character, so "12a" yields 12 without a failure and
    // only the end check rejects it. A leading minus passes: "-5" gives -5, which OnCreate skips.
    if (failure != std::errc() || end != key.data() + key.size()) {
        throw std::runtime_error("the unit catalogue has a key that is not an id: " + key);
    }
    return id;
}

Ref<Sprite> SpriteOfTemplate(Object& unitTemplate) {
    const Ref<Object> child = unitTemplate.Find("sprite");
    if (!child) return nullptr;
    const Ref<SpriteRenderer> renderer = child->GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

void UnitsAll::OnCreate() {
    Inst = this;
    log::Debug("{}", Units ? Units->Name() : std::string("null"));
    if (!Units) return;
    const NamedReferences& groups = *Units->GetComponent<NamedReferences>();
    for (const std::string& groupName : groups.GetAll()) {
        const Ref<Object> group = groups.Get<Object>(groupName);
        if (!group) continue;
        const NamedReferences& templates = *group->GetComponent<NamedReferences>();
        for (const std::string& key : templates.GetAll()) {
            const std::int64_t id = CatalogueId(key);
            if (id < 0 || id > kHighestId) continue;
            const Ref<Object> found = templates.Get<Object>(key);
            const Ref<Item> item = found ? found->GetComponent<Item>() : nullptr;
            if (!item) continue;
            // emplace leaves an existing entry alone and reports false, so a duplicate is caught
            // before the order list grows; HadGame relies on every listed id being in the map.
            if (!AllGame.emplace(item->assetId, found).second) {
                throw std::runtime_error(fmt::format("two unit templates have the id {}", item->assetId));
            }
            catalogueOrder_.push_back(item->assetId);
        }
    }
}

// On a miss `found` is cleared, not left as it was.
bool UnitsAll::GetGame(std::int64_t assetId, Ref<Object>& found) const {
    const auto entry = AllGame.find(assetId);
    found = entry == AllGame.end() ? nullptr : entry->second;
    return static_cast<bool>(found);
}

bool UnitsAll::HadGame(const Ref<Sprite>& sprite, std::int64_t& assetId) const {
    assetId = -1;
    if (!sprite) return false;
    // Two templates may show one picture: the one listed first is the answer.
    for (const std::int64_t id : catalogueOrder_) {
        const Ref<Object>& unitTemplate = AllGame.at(id);
        if (unitTemplate && SpriteOfTemplate(*unitTemplate) == sprite) {
            assetId = id;
            return true;
        }
    }
    return false;
}

}  // namespace rt
