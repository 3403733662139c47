#pragma once

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/units/ColliderPoints.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "support/BundleTest.h"

namespace rt {

/// Templates, as the content library makes them: their foot is at their origin.
namespace fixture {
inline constexpr std::int64_t kCup = 1200;      ///< A drink, 0.6 wide.
inline constexpr std::int64_t kBowl = 1201;     ///< Food, 1.6 wide.
inline constexpr std::int64_t kTray = 1202;     ///< 1 wide; carries things on a line at 0.2, with a front rim.
inline constexpr std::int64_t kShelf = 1203;    ///< 3 wide; carries things on a line at 1.
inline constexpr std::int64_t kBench = 1204;    ///< 3.2 wide, with a measured outline.
inline constexpr std::int64_t kChild = 100000;  ///< A character, 1 wide, who holds things in a palm.
}  // namespace fixture

/// A room with the catalogue of those templates and the unit manager, as start-up leaves them.
class SurfaceTest : public BundleTest {
protected:
    SurfaceTest() {
        using namespace fixture;
        Object& group = Scene::Current().NewTemplate("All");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        const auto add = [&](std::int64_t id, Object& unitTemplate) {
            table.data.push_back({std::to_string(id), &unitTemplate});
        };
        add(kCup, MakeTemplate(kCup, ItemType::kDrink, {0.6f, 0.4f}));
        add(kBowl, MakeTemplate(kBowl, ItemType::kFood, {1.6f, 0.3f}));
        Object& tray = MakeTemplate(kTray, 0, {1, 0.2f});
        AddSurface(tray, "top", {{-0.5f, 0.2f}, {0.5f, 0.6f}});
        Object& rim = Object::Create("rim", tray);
        rim.SetSiblingIndex(1);
        tray.GetComponent<NamedReferences>()->data.push_back({"mask", &rim});
        add(kTray, tray);
        Object& shelf = MakeTemplate(kShelf, 0, {3, 1});
        AddSurface(shelf, "board", {{-1.5f, 0.76f}, {1.5f, 1.4f}});
        add(kShelf, shelf);
        Object& bench = MakeTemplate(kBench, 0, {3.2f, 0.4f});
        Object& outline = Object::Create("outline", bench);
        outline.AddComponent<BoxCollider2D>().SetSize({3.2f, 0.4f});
        outline.AddComponent<ColliderPoints>().dock = outline;
        add(kBench, bench);
        Object& child = MakeTemplate(kChild, ItemType::kCharacter, {1, 1.2f});
        AddSurface(child, "palm", {{0.4f, 0.5f}, {0.6f, 0.7f}});
        add(kChild, child);

        Object& units = Scene::Current().NewTemplate("Units");
        units.AddComponent<NamedReferences>().data.push_back({"All", &group});
        Object& scene = Object::Create("Init");
        scene.SetActive(false);
        scene.AddComponent<UnitsAll>().Units = units;
        scene.SetActive(true);
        manager = Game::Scene().AddComponent<UnitManager>();
    }

    /// A unit set up and placed in the room, as a room loader does.
    Unit& Place(std::int64_t id, Vec3 at = Vec3(0)) {
        const Ref<Unit> unit = manager->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        unit->SetPosition(at);
        return *unit;
    }

    static PlatformComponent& SurfaceOf(Unit& unit) {
        return *unit.GetComponent<UnitPlatformComponent>()->GetAll().at(0);
    }

    /// Loads the unit table with these rows; every other table is empty.
    void LoadUnitTable(const std::vector<Json>& rows) {
        std::string text;
        for (const Json& row : rows) text += row.dump() + '\n';
        Texts tables{{"UnitConfig", text}};
        for (const char* name : {"DressConfig", "FixedConfig", "GiftConfig", "HairConfig", "ReplaceConfig",
                                 "Stock2FinishedProduct", "SynthesisConfig"}) {
            tables.try_emplace(name);
        }
        Install("config.vbundle", HolderBundle("Config", tables));
        StartUp();
        Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());
    }

    Ref<UnitManager> manager;

    static Object& TemplateOf(std::int64_t id) {
        Ref<Object> found;
        UnitsAll::Inst->GetGame(id, found);
        return *found;
    }

    static Object& MakeTemplate(std::int64_t id, int type, Vec2 size) {
        Object& root = Scene::Current().NewTemplate("unit-" + std::to_string(id));
        root.AddComponent<Item>().assetId = id;
        root.AddComponent<ItemStateComponent>().type = type;
        Object& sprite = Object::Create("sprite", root);
        sprite.AddComponent<SpriteRenderer>();
        Object& drag = Object::Create("drag", root);
        drag.SetLayer(Layer("Drag"));
        BoxCollider2D& box = drag.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset({0, size.y / 2});
        NamedReferences& parts = root.AddComponent<NamedReferences>();
        parts.data.push_back({"sprite", &sprite});
        parts.data.push_back({"drag", &drag});
        return root;
    }

    /// A line surface over the area [left, bottom, right, top], whose line is 0.24 above its bottom.
    static void AddSurface(Object& unitTemplate, std::string name, Bounds area) {
        Ref<Object> platforms = unitTemplate.Find("Platform");
        if (!platforms) {
            platforms = Object::Create("Platform", unitTemplate);
            unitTemplate.AddComponent<UnitPlatformComponent>();
            unitTemplate.GetComponent<NamedReferences>()->data.push_back({"Platform", platforms});
        }
        Object& surface = Object::Create(std::move(name), platforms);
        surface.SetLayer(Layer("Platform"));
        BoxCollider2D& box = surface.AddComponent<BoxCollider2D>();
        box.SetSize(area.Size());
        box.SetOffset(area.Center());
        PlatformComponent& platform = surface.AddComponent<PlatformComponent>();
        platform.isLine = true;
        platform.linePos = 0.24f;
    }
};

}  // namespace rt
