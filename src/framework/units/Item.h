#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The item kinds that the rules tell apart; `ItemStateComponent::type` holds one of them or another number.
namespace ItemType {
inline constexpr int kFood = 7;
inline constexpr int kDrink = 8;
inline constexpr int kHangingGarment = 19;
inline constexpr int kFoldedGarment = 20;
inline constexpr int kSliding = 21;
inline constexpr int kBilliardBall = 22;
inline constexpr int kCharacter = 1000;
inline constexpr int kMonster = 3000;  ///< Monsters and pets.
}  // namespace ItemType

/// The base of the data components of items, and of the main map's decor.
class ItemComponent : public BaseBehaviour {};

/// What a unit template says about the item it makes, and what a room file restored into it.
class Item final : public ItemComponent {
public:
    std::int64_t assetId = 0;  ///< The template id, unique in the catalogue.
    int volume = 0;
    std::string StoreInstanID, StoreparentInstanceID, StoreparentplatInstanceID, StoreChangeGameID;
    std::string StoreTargetGameID;  ///< What the unit wrapped when it was saved, as a gift box or an ice block.
    bool IsActive = false;
    bool data_IsSave = false;       ///< A saved case change waits to be replayed.
    int data_Changecase = 0;        ///< The saved case number.
    int data_MusicState = 0;        ///< A music device's saved state; 0 when none was saved.
    std::vector<std::string> Plat;  ///< The saved ids of the unit's surfaces.

    void Fields(FieldVisitor& field) override {
        field("assetId", assetId);
        field("volume", volume);
        field("StoreInstanID", StoreInstanID);
        field("StoreparentInstanceID", StoreparentInstanceID);
        field("StoreparentplatInstanceID", StoreparentplatInstanceID);
        field("StoreChangeGameID", StoreChangeGameID);
        field("StoreTargetGameID", StoreTargetGameID);
        field("IsActive", IsActive);
        field("data_IsSave", data_IsSave);
        field("data_Changecase", data_Changecase);
        field("data_MusicState", data_MusicState);
        field("Plat", Plat);
    }
};

/// An item's kind, the room it takes on a surface, and how it takes a touch.
class ItemStateComponent final : public ItemComponent {
public:
    int caliber = 0;
    int size = 0;  ///< Summed by the surfaces that it lies on.
    int type = 0;  ///< An `ItemType`, or a number that only content gives meaning to.
    bool isMount = false;
    bool isSceneDrag = false;   ///< The player can drag it about the room.
    bool isNotTouch = false;    ///< It takes no touch at all.
    bool isNotThrough = false;  ///< Marks the sky, which the draw order of surfaces looks past.

    void Fields(FieldVisitor& field) override {
        field("caliber", caliber);
        field("size", size);
        field("type", type);
        field("isMount", isMount);
        field("isSceneDrag", isSceneDrag);
        field("isNotTouch", isNotTouch);
        field("isNotThrough", isNotThrough);
    }
};

}  // namespace rt
