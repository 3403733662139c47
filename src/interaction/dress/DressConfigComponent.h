#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The five pictures of an outfit: the top, the straight sleeve and trouser leg, and the curved ones of a holding
/// arm and a seated leg. A piece that the outfit lacks is none, and shows nothing.
struct OutfitPictures {
    Ref<Sprite> body, hand, foot, curveHand, curveFoot;
};

/// The dress table, on the root object: every outfit with its two garments and its pictures. A character keeps its
/// outfit as a place in this table, and a row stands at the place that its `Id` gives modulo 1000.
class DressConfigComponent final : public BaseBehaviour {
public:
    /// The content asset that holds the outfits' pictures, under their ids written in decimal.
    static constexpr const char* kAsset = "DressManager";

    std::unordered_map<int, Ref<Sprite>> SpriteDict;  ///< The outfits' pictures, and the garments' as they are asked.
    std::unordered_map<int, DressConfig> dict;        ///< Each row under its hanging, body and folded ids.
    std::vector<DressConfig> dressConfigs;            ///< In table order.

    /// Reads the table and the pictures; awaited by start-up. Fails on a picture key that is no whole number or
    /// that repeats.
    Task<> OnAwake();

    /// The row at that place. Throws outside the table.
    const DressConfig& operator[](int index) const { return dressConfigs.at(index); }
    /// The row with that hanging, body or folded id; none for another id.
    const DressConfig* IdToConfig(int id) const;
    const DressConfig* HitchToConfig(int id) const { return IdToConfig(id); }
    const DressConfig* bodyToConfig(int id) const { return IdToConfig(id); }
    bool IsDress(int id) const { return dict.contains(id); }

    /// The picture with that id; for an id above 999 that the table lacks, the picture of the unit template with
    /// that id, which throws for an unknown template. None for another id.
    Ref<Sprite> GetSprite(int id);
    OutfitPictures GetTextures(const DressConfig& config);

private:
    /// The ids below this one are only ever pictures; from it on an id may also be a unit template's.
    static constexpr int kFirstTemplateId = 1000;

    void Enter(int id, const DressConfig& row);
};

}  // namespace rt
