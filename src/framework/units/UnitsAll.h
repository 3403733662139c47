#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The catalogue of every unit template, set in the scene: groups of templates keyed by their decimal ids.
class UnitsAll final : public BaseBehaviour {
public:
    static inline Ref<UnitsAll> Inst;

    Ref<Object> Units;  ///< Its table maps group names to groups; a group's table maps ids to templates.
    std::map<std::int64_t, Ref<Object>> AllGame;  ///< By each template's own `Item::assetId`.

    void Fields(FieldVisitor& field) override { field("Units", Units); }

    bool GetGame(std::int64_t assetId, Ref<Object>& found) const;
    /// The first id, in catalogue order, whose template's "sprite" shows exactly `sprite`; -1 and false for none.
    bool HadGame(const Ref<Sprite>& sprite, std::int64_t& assetId) const;

private:
    static constexpr std::int64_t kHighestId = 300000;

    void OnCreate() override;

    std::vector<std::int64_t> catalogueOrder_;  ///< The ids of `AllGame` as the groups list them.
};

/// The sprite that a unit template shows on its "sprite" child; nothing when it has none.
Ref<Sprite> SpriteOfTemplate(Object& unitTemplate);

/// The template id that a key of a catalogue group names: decimal digits and nothing else. Throws for any other key.
std::int64_t CatalogueId(const std::string& key);

}  // namespace rt
