/*
 * Builds a small wheel map for tests out of bundles written on the spot, so that the real managers
 * can load it through their usual calls. The constructor installs the bundles, starts the engine,
 * adds the settings and the catalogue, then adds the managers and awaits the map's own start.
 * After that a test loads single sections itself or calls ShowWheel for three at once. The helpers
 * judge the result by the wheel's direct children, whose numeric names tell sections from the
 * holders of clouds and birds. Every section has the same rows and the same template ids, so an
 * asset id alone does not say which section a unit belongs to.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Text.h"
#include "engine/input/Feed.h"
#include "engine/os/Prefs.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"
#include "framework/core/Init.h"
#include "framework/core/InitSceneStart.h"
#include "framework/mainmap/Drifters.h"
#include "framework/mainmap/FarBackComponent.h"
#include "framework/mainmap/MainCameraComponent.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/MapMarkers.h"
#include "framework/mainmap/Motions.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/mainmap/UpdateMainSceneComponent.h"
#include "framework/mainmap/WorldRotationComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/touch/TouchEvent.h"
#include "support/BundleTest.h"
#include "support/RenderTest.h"

namespace rt {

/// Five map sections of seven units each, as start-up leaves them: the tables read, the managers in place, the map's
/// camera and its fixed units in the catalogue. Nothing is loaded yet.
class MapTest : public BundleTest {
protected:
    static constexpr int kSections = 5;
    // The templates of every section.
    static constexpr std::int64_t kHome = 1, kShop = 2, kTree = 3, kCloud = 4, kBird = 5, kStreetLight = 6,
                                  kFarTown = 7;
    // Must match the number of rows in SectionRows, since the tests compare live units with
    // multiples of it. The table in SectionBundle needs a template for each of those rows as well.
    static constexpr int kRowsPerSection = 7;

    // A test may pass other config data here, or change it on Init::Inst before it loads and shows
    // the map. Everything below runs before the derived fixture's constructor body, so engine
    // settings made there do not affect this start-up.
    explicit MapTest(const std::string& gameConfigData = Init::kWholeMap) {
        TypeRegistry::Current().Add<Item, ItemStateComponent, HouseComponent, JumpComponent, LuminComponent>();
        TypeRegistry::Current().Add<WobbleComponent, LeafComponent, FlyComponent, WayLightComponent>();
        TypeRegistry::Current().Add<FarHouseComponent, MainCameraComponent>();
        InstallKeyValues();
        std::map<std::string, std::string> tables;
        for (int index = 0; index < kSections; ++index) {
            // Table keys and bundle names count differently: section 3 has its rows under
            // kFirstSectionKey + 3, which is "103", but its templates in main_3.vbundle.
            tables[std::to_string(MainSceneManager::kFirstSectionKey + index)] = SectionRows();
            Install("main_" + std::to_string(index) + ".vbundle", SectionBundle(index));
        }
        Install("mainmanger.vbundle", HolderBundle("MainManger", tables));
        // The bundles are installed first, so that start-up already finds the key-value bundle and
        // the map's tables.
        StartUp();

        Object& init = Object::Create("Init");
        // The object stays inactive until its fields are set, so that activation sees the finished
        // settings and not the defaults.
        init.SetActive(false);
        Init& settings = init.AddComponent<Init>();
        settings.isDebugEnabled = true;
        settings.gameConfigData = gameConfigData;
        init.SetActive(true);
        AddCatalogue();
        units = Game::Scene().AddComponent<UnitManager>();
        touch = Game::Scene().AddComponent<TouchEvent>();
        map = Game::Scene().AddComponent<MainSceneManager>();
        // Awaited here so that each test body begins with a map that knows its sections but has
        // none of them on the wheel.
        Await(map->OnAwake());
    }

    /// What start-up and the way back from a room do: the three sections round `centre`, then the map shown.
    void ShowWheel(int centre = 0) {
        // The index is stored before anything loads, so that preference and wheel agree on the
        // centre once the map shows. For centre 0 the calls put section 4 at 45, section 0 at 0
        // and section 1 at -45. Adding kSections before the remainder keeps the left neighbour
        // from going negative: (0 + 5 - 1) % 5 is 4.
        prefs::SetInt(kMainSceneIndexKey, centre);
        Await(map->LoadAsync((centre + kSections - 1) % kSections, 45));
        Await(map->LoadAsync(centre, 0));
        Await(map->LoadAsync((centre + 1) % kSections, -45));
        map->Show();
        RunFrames();
    }

    /// Each section on the wheel and its angle there. A section twice on the wheel fails the test.
    static std::map<int, int> SectionsOnWheel() {
        std::map<int, int> angles;
        for (const Ref<Object>& child : Wheel().Children()) {
            const std::optional<int> key = ParseInt(child->Name());
            // Children without a numeric name are passed over, and so are the holders, whose ids 4
            // and 5 lie below the first section key.
            if (!key || *key < MainSceneManager::kFirstSectionKey) continue;
            const int index = *key - MainSceneManager::kFirstSectionKey;
            EXPECT_FALSE(angles.contains(index)) << "section " << index << " is on the wheel twice";
            // Angles come back as whole degrees from 0 to 359, so a section loaded at -45 is
            // reported as 315. Rounding comes before the remainder, which turns a reading of 359.9
            // into 0 and not 360.
            angles[index] = static_cast<int>(std::lround(child->LocalEulerAngles().z)) % 360;
        }
        return angles;
    }

    /// The holders that carry clouds and birds round the hub, which are named by their templates' ids.
    static int Holders() {
        // An empty optional equals no id, so names that are not numbers are not counted. The whole
        // name is compared: section "104" is no cloud although it ends in 4. Each loaded section
        // adds two holders, one for its cloud and one for its bird.
        return static_cast<int>(std::ranges::count_if(Wheel().Children(), [](const Ref<Object>& child) {
            const std::optional<int> id = ParseInt(child->Name());
            return id == kCloud || id == kBird;
        }));
    }

    static Object& Wheel() { return GameObjectRoot::RootMainScene(); }
    static float WheelAngle() { return Wheel().LocalEulerAngles().z; }

    /// Where a point of the world shows on the screen.
    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

    /// A finger that lands at `from`, slides to `to` in `steps` frames and lifts there.
    void Swipe(Vec2 from, Vec2 to, int steps = 10) {
        // The landing gets a frame of its own, so the first move is seen as a slide from `from`.
        // With 10 steps the finger moves by tenths and ends exactly on `to`; with 1 step it makes
        // the whole way in a single frame; with 0 it never moves and nothing is divided. In all,
        // steps + 2 calls of RunFrames are made.
        input::feed::FingerDown(0, from);
        RunFrames();
        for (int step = 1; step <= steps; ++step) {
            input::feed::FingerMove(0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            RunFrames();
        }
        input::feed::FingerUp(0);
        RunFrames();
    }

    void TapAt(Vec2 point) {
        // Landing and lifting are both fed before a frame runs, so the finger is never seen
        // resting in between.
        input::feed::FingerDown(0, point);
        input::feed::FingerUp(0);
        RunFrames(3);
    }

    Ref<UnitManager> units;
    Ref<TouchEvent> touch;
    Ref<MainSceneManager> map;

private:
    /// The global settings, and the map's camera over the top of the wheel.
    static void InstallKeyValues() {
        BundleWriter writer;
        writer.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}});
        // With an orthographic size of 3.75 round y = 23 the view reaches from 19.25 to 26.75.
        // That holds the units at height 22 and the clouds and birds at 25 when their section
        // stands at the top of the wheel.
        writer.Add(
            "template:MainCamera",
            {{"name", "MainCamera"},
             {"position", {0, 23, -500}},
             {"components", {{{"class", "Camera"}, {"orthographicSize", 3.75}}, {{"class", "MainCameraComponent"}}}}});
        const Json table = {{"class", "NamedReferences"},
                            {"data",
                             {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}},
                              {{"key", "MainCamera"}, {"value", "template:MainCamera"}}}}};
        // The values in this table are names of assets in the same bundle, so each of them has to
        // be added to the writer under exactly that name.
        writer.Add("template:KV", {{"name", "KV"}, {"components", {table}}});
        Install(resources::kFileName, writer.List("KV", "template:KV").Bytes());
    }

    // Scale 1 and the identity quaternion leave a unit as its template has it, so only the
    // position differs from row to row. Tests can then work out a unit's place from the angle of
    // its section alone.
    static Json Row(std::int64_t id, Vec3 at) {
        return {{"assetID", id},
                {"position", {{"x", at.x}, {"y", at.y}, {"z", at.z}}},
                {"scale", {{"x", 1}, {"y", 1}, {"z", 1}}},
                {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}},
                {"scene", ""}};
    }

    static std::string SectionRows() {
        std::string text;
        for (const Json& row :
             {Row(kHome, {-2, 22, 5}), Row(kShop, {2, 22, 5}), Row(kTree, {0, 22, 6}), Row(kCloud, {0, 25, 90}),
              Row(kBird, {-1, 25, -9}), Row(kStreetLight, {1, 22, 5}), Row(kFarTown, {0, 22, 60})}) {
            // One row is one line of text, as the table is read line by line.
            text += row.dump() + "\n\n";  // Empty lines are skipped.
        }
        return text;
    }

    // The components arrive by value, so the two that every unit needs can be appended without
    // touching the caller's list. The Item carries the same id as the row and the key in the
    // section's table; units are looked up by it.
    static Json UnitNode(std::int64_t id, Json components, Json children = Json::array()) {
        components.push_back({{"class", "Item"}, {"assetId", id}});
        components.push_back({{"class", "ItemStateComponent"}, {"isNotTouch", true}});
        return {{"name", "unit-" + std::to_string(id)}, {"components", components}, {"children", children}};
    }

    // The "#" values point at child nodes by name, so "drag" and "lit" must match the children
    // below. The collider is 2 by 2 with its centre one unit up, so it covers x from -1 to 1 and y
    // from 0 to 2 above the house's foot. No JumpSceneComponent is listed, yet a built house has
    // one that holds its room.
    static Json House(std::int64_t id, const std::string& room) {
        return UnitNode(
            id,
            {{{"class", "NamedReferences"}, {"data", {{{"key", "drag"}, {"value", "#drag"}}}}},
             {{"class", "HouseComponent"}, {"sceneName", room}},
             {{"class", "JumpComponent"}},
             {{"class", "LuminComponent"}, {"goLight", "#lit"}}},
            {{{"name", "drag"}, {"components", {{{"class", "BoxCollider2D"}, {"size", {2, 2}}, {"offset", {0, 1}}}}}},
             {{"name", "lit"}, {"active", false}}});
    }

    static Json Lit(std::int64_t id, const std::string& marker) {
        // The marker's reference is a bare "#", which names no child and so means this node, where
        // the LuminComponent sits. The "lit" child starts inactive, as it does in a house.
        return UnitNode(
            id, {{{"class", "LuminComponent"}, {"goLight", "#lit"}}, {{"class", marker}, {"luminCompoent", "#"}}},
            {{{"name", "lit"}, {"active", false}}});
    }

    static std::string SectionBundle(int index) {
        const std::map<std::int64_t, Json> templates = {
            {kHome, House(kHome, "home")},
            {kShop, House(kShop, "shop")},
            {kTree, UnitNode(kTree, {{{"class", "WobbleComponent"}}})},
            {kCloud, UnitNode(kCloud, {{{"class", "LeafComponent"}}})},
            {kBird, UnitNode(kBird, {{{"class", "FlyComponent"}}})},
            {kStreetLight, Lit(kStreetLight, "WayLightComponent")},
            {kFarTown, Lit(kFarTown, "FarHouseComponent")},
        };
        BundleWriter writer;
        // The table collects its entries while the templates are written and goes into the
        // section's own template only afterwards; added earlier, it would be stored empty.
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        for (const auto& [id, node] : templates) {
            const std::string asset = "template:unit/" + std::to_string(id);
            writer.Add(asset, node);
            table["data"].push_back({{"key", std::to_string(id)}, {"value", asset}});
        }
        const std::string name = "Main_" + std::to_string(index);
        writer.Add("template:" + name, {{"name", name}, {"components", {table}}});
        return writer.List(name, "template:" + name).Bytes();
    }

    /// The far sky, the sun or moon with a "touch" to tap and the return button, as the catalogue holds them.
    void AddCatalogue() {
        // All catalogue templates have to be made before the table is filled further down, since
        // the loop there lists just what Template has recorded by then.
        Object& sky = Template(MainSceneManager::kFarBack);
        FarBackComponent& far = sky.AddComponent<FarBackComponent>();
        far.sprBase = sky.AddComponent<SpriteRenderer>();
        far.spDay = SolidSprite(kWhite);
        far.spNight = SolidSprite(kBlack);

        Object& sun = Template(MainSceneManager::kSunMoon);
        SunMoonComponent& face = sun.AddComponent<SunMoonComponent>();
        face.spSunMoon = sun.AddComponent<SpriteRenderer>();
        face.spSunEye = Object::Create("sunEyes", sun).AddComponent<SpriteRenderer>();
        face.spMoonEye = Object::Create("moonEyes", sun).AddComponent<SpriteRenderer>();
        face.imgSun = SolidSprite(kWhite);
        face.imgMoon = SolidSprite(kBlack);
        // Open and closed eyes get different colours, as do sun and moon, so that the pictures can
        // be told apart.
        face.imgSunOpen = face.imgMoonOpen = SolidSprite(kWhite);
        face.imgSunClose = face.imgMoonClose = SolidSprite(kBlack);
        CircleCollider2D& touchArea = Object::Create("touch", sun).AddComponent<CircleCollider2D>();
        touchArea.SetRadius(0.7f);

        Template(MainSceneManager::kReturnButton);

        Object& group = Scene::Current().NewTemplate("All");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        // Lookup goes through two tables: "Units" leads to "All", and "All" leads from an id
        // written as text to its template.
        for (const auto& [id, made] : catalogue_) table.data.push_back({std::to_string(id), made});
        Object& all = Scene::Current().NewTemplate("Units");
        all.AddComponent<NamedReferences>().data.push_back({"All", &group});
        Object& holder = Object::Create("UnitsAll");
        // Inactive until Units is set, for the same reason as the Init object in the constructor.
        holder.SetActive(false);
        holder.AddComponent<UnitsAll>().Units = all;
        holder.SetActive(true);
    }

    // Makes a template and records it under its id; a second call with the same id would replace
    // the first in the catalogue. The returned reference lets the caller add what the plain unit
    // lacks, and the return button needs nothing more.
    Object& Template(std::int64_t id) {
        Object& made = Scene::Current().NewTemplate("unit-" + std::to_string(id));
        made.AddComponent<NamedReferences>();
        made.AddComponent<Item>().assetId = id;
        made.AddComponent<ItemStateComponent>().isNotTouch = true;
        catalogue_[id] = made;
        return made;
    }

    std::map<std::int64_t, Ref<Object>> catalogue_;
};

}  // namespace rt
