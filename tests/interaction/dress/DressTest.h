#pragma once

#include <string>
#include <vector>

#include "engine/input/Feed.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/core/Init.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/units/GameObjectPool.h"
#include "interaction/characters/CharacterTest.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/drag/TimerFunction.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/dress/ReplacementClothingDetection.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

/// The garments and what is worn on the face, as the content library makes them: their foot is at their origin.
namespace dress {
/// Outfit `i` of the table is at place `i`, with the row id 1000 + i, the hanging garment `kHanging + i` and the
/// folded one `kFolded + i`; its pictures are called "top-i", "sleeve-i", "leg-i", "curved sleeve-i", "seated leg-i".
inline constexpr int kOutfits = 4;
inline constexpr std::int64_t kHanging = 5100, kFolded = 5200;
inline constexpr std::int64_t kCoat = 5300;  ///< A hanging garment that no outfit has.
inline constexpr std::int64_t kHat = 6001, kOtherHat = 6002, kMask = 6003, kOtherMask = 6004, kGlasses = 6005,
                              kOtherGlasses = 6006;
inline constexpr float kFloorTop = -2;  ///< The floor reaches from x -6 to 6.
}  // namespace dress

/// A room of the game's own scene with the characters of `CharacterTest` and the garments and face things above in
/// its catalogue, the dress table on the root object beside the managers of dragging, and a finger. The finger is
/// given in world units.
class DressTest : public CharacterTest {
protected:
    DressTest() {
        using namespace dress;
        for (int i = 0; i < kOutfits; ++i) {
            AddToCatalogue(kHanging + i, MakeThing(kHanging + i, ItemType::kHangingGarment));
            AddToCatalogue(kFolded + i, MakeThing(kFolded + i, ItemType::kFoldedGarment));
        }
        AddToCatalogue(kCoat, MakeThing(kCoat, ItemType::kHangingGarment));
        for (const auto& [id, kind] : std::vector<std::pair<std::int64_t, int>>{{kHat, cast::kHeadgear},
                                                                                {kOtherHat, cast::kHeadgear},
                                                                                {kMask, cast::kFaceMask},
                                                                                {kOtherMask, cast::kFaceMask},
                                                                                {kGlasses, cast::kBlinder},
                                                                                {kOtherGlasses, cast::kBlinder}}) {
            AddToCatalogue(id, MakeThing(id, kind));
        }

        // The game's scene, keeping what the characters' fixture has made.
        for (const Ref<Object>& kept : Scene::Current().Root().Children()) Scene::Current().KeepAcrossLoads(*kept);
        Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName));
        camera = Object::Create("camera").AddComponent<Camera>();
        Object& root = Game::Scene();
        root.AddComponent<OperationUnitComponent>();
        root.AddComponent<TimerFunction>();
        touch = root.AddComponent<TouchEvent>();
        root.AddComponent<ReplacementClothingDetection>();
        BuildFloor();
    }

    /// A row of the dress table.
    static Json Row(std::int64_t id, std::int64_t hitch, std::int64_t fold, int body, int hand = 0, int foot = 0,
                    int curveHand = 0, int curveFoot = 0) {
        return {{"Id", id},     {"hitch", hitch}, {"fold", fold},           {"body", body},
                {"hand", hand}, {"foot", foot},   {"curveHand", curveHand}, {"curveFoot", curveFoot}};
    }

    /// The outfits of the namespace above.
    static std::vector<Json> Outfits() {
        using namespace dress;
        std::vector<Json> rows;
        for (int i = 0; i < kOutfits; ++i) {
            rows.push_back(Row(1000 + i, kHanging + i, kFolded + i, 100 + i, 200 + i, 300 + i, 400 + i, 500 + i));
        }
        return rows;
    }
    /// Their pictures, by id.
    static std::vector<std::pair<std::string, std::string>> OutfitPictures() {
        std::vector<std::pair<std::string, std::string>> pictures;
        for (int i = 0; i < dress::kOutfits; ++i) {
            const std::string n = std::to_string(i);
            for (const auto& [base, name] : std::vector<std::pair<int, std::string>>{
                     {100, "top-"}, {200, "sleeve-"}, {300, "leg-"}, {400, "curved sleeve-"}, {500, "seated leg-"}}) {
                pictures.emplace_back(std::to_string(base + i), name + n);
            }
        }
        return pictures;
    }

    /// Loads the configuration with these dress rows, and the pictures of "DressManager" under those keys, and adds
    /// a dress table to the root object.
    void LoadDressTable(const std::vector<Json>& rows = Outfits(),
                        const std::vector<std::pair<std::string, std::string>>& pictures = OutfitPictures()) {
        std::string text;
        for (const Json& row : rows) text += row.dump() + '\n';
        Texts tables{{"DressConfig", text}};
        for (const char* name : {"FixedConfig", "GiftConfig", "HairConfig", "ReplaceConfig", "Stock2FinishedProduct",
                                 "SynthesisConfig", "UnitConfig"}) {
            tables.try_emplace(name);
        }
        Install("config.vbundle", HolderBundle("Config", tables));
        Await(Game::Scene().GetOrAddComponent<ConfigComponent>().OnAwake());

        BundleWriter writer;
        writer.Add("texture:blank", {{"width", 1}, {"height", 1}});
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        for (const auto& [key, picture] : pictures) {
            writer.Add("sprite:" + picture, {{"texture", "texture:blank"}, {"size", {50, 50}}});
            writer.Add("template:piece-" + key,
                       {{"name", key},
                        {"children",
                         {{{"name", "picture"},
                           {"components", {{{"class", "SpriteRenderer"}, {"sprite", "sprite:" + picture}}}}}}}});
            table["data"].push_back({{"key", key}, {"value", "template:piece-" + key}});
        }
        writer.Add("template:DressManager", {{"name", "DressManager"}, {"components", Json::array({table})}});
        Install("dressmanager.vbundle", writer.List("DressManager", "template:DressManager").Bytes());
        dressTable = Game::Scene().AddComponent<DressConfigComponent>();
        Await(dressTable->OnAwake());
    }

    /// A character standing on the floor.
    Unit& Stand(std::int64_t id, float x) { return Place(id, {x, dress::kFloorTop, 0}); }
    static ReplacementClothingComponent& ClothesOf(Unit& character) {
        return *character.GetComponent<ReplacementClothingComponent>();
    }
    /// Where a body part of the character is, by its tag.
    static Vec2 PartAt(Unit& character, std::string_view tag) {
        for (const Ref<Collider2D>& part : character.Entity().GetComponentsInChildren<Collider2D>()) {
            if (part->Entity().Tag() == tag) return part->WorldBounds().Center();
        }
        throw std::runtime_error("no part " + std::string(tag));
    }
    /// Whether a unit of that template is live, and so in the room or in a hand.
    bool IsLive(std::int64_t id) const { return static_cast<bool>(manager->GetUnitByAsset(id)); }

    Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreen({world, 0}); }
    void Press(Vec2 world) {
        input::feed::FingerDown(0, ScreenOf(world));
        RunFrames();
    }
    void Slide(Vec2 world) {
        input::feed::FingerMove(0, ScreenOf(world));
        RunFrames();
    }
    void Lift() {
        input::feed::FingerUp(0);
        RunFrames();
    }
    /// Takes hold of the unit in the middle of its touch area and moves the finger a little, so that the drag begins.
    void PickUp(Unit& unit) {
        const Vec2 hold = unit_parts::DragCollider(unit.Entity())->WorldBounds().Center();
        Press(hold);
        Slide(hold + Vec2(0.01f, 0));
    }
    /// Carries what the finger holds until its foot is at `foot`, lets go and waits until it has come to rest.
    void DropAt(Unit& unit, Vec2 foot) {
        const Vec2 grip = unit_parts::DragCollider(unit.Entity())->WorldBounds().Center() - Vec2(unit.Position());
        PickUp(unit);
        Slide(foot + grip);
        RunFrames(30);
        Lift();
        RunSeconds(0.3f);
    }

    Ref<Camera> camera;
    Ref<TouchEvent> touch;
    Ref<DressConfigComponent> dressTable;

private:
    static void AddToCatalogue(std::int64_t id, Object& unitTemplate) {
        UnitsAll::Inst->AllGame.emplace(id, unitTemplate);
    }

    void BuildFloor() {
        Object& walls = Object::Create("walls");
        walls.SetActive(false);
        Object& floor = Object::Create("Floor", walls);
        floor.SetLayer(Layer("Floor"));
        floor.AddComponent<PolygonCollider2D>().SetPoints(
            {{-6, -3.5f}, {6, -3.5f}, {6, dress::kFloorTop}, {-6, dress::kFloorTop}});
        walls.AddComponent<NamedReferences>().data.push_back({"Floor", &floor});
        walls.AddComponent<BackgroundComponent>();
        walls.SetParent(GameObjectRoot::RootScene());
        walls.SetActive(true);
    }
};

}  // namespace rt
