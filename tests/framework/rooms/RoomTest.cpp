/*
 * Sets up a whole game in code for the room tests. The constructor installs the bundles, which
 * hold the room table, the panel and the loading view, and then calls StartGame, which makes the
 * unit templates and adds the managers; a test calls StartGame again after restarting the engine.
 * A room's rows name templates by asset id, and the catalogue under UnitsAll leads from that id to
 * the template. Enter and Leave drive the game through its own handlers and run it until the room
 * is up or cleared, and Saved and WithoutIds turn the save files into something that can be
 * compared.
 */
#include "framework/rooms/RoomTest.h"

#include <map>

#include "app/Types.h"
#include "engine/input/Feed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SaveFolder.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIRoomFactory.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

// Each inner pair begins with a string, which is what makes the braces a JSON object and not a
// list.
Json Vector(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }

/// A row as the packer writes it: x and y in world units, with the room's bottom left at (0, -3.75).
Json Row(std::int64_t assetId, int instance, float x, float y, float scaleX = 1) {
    // Ids are strings and absent parents are explicit nulls. A row starts out lying on nothing,
    // having no surface and being movable; WithSurface, On and Fixed change one of these each.
    return {{"assetID", assetId},
            {"instanceID", std::to_string(instance)},
            {"parentInstanceID", nullptr},
            {"parentPlatInstanceID", nullptr},
            {"isDrag", true},
            {"isActive", true},
            {"position", Vector(x, y)},
            {"rotation", Vector(0, 0)},
            {"scale", Vector(scaleX, 1, 1)},
            {"AllPlat", nullptr}};
}

// Surfaces have ids of their own, from the same series as the instances: in Definition the table
// is 3 and its top is 4.
Json WithSurface(Json row, int surface) {
    row["AllPlat"] = Json::array({{{"plat", std::to_string(surface)}}});
    return row;
}

/// A thing that the room does not let the player move.
Json Fixed(Json row) {
    row["isDrag"] = false;
    return row;
}

// Takes the id of the surface and not that of the furniture, so the cup on the table names 4 and
// not 3.
Json On(Json row, int surface) {
    row["parentPlatInstanceID"] = std::to_string(surface);
    return row;
}

// The helpers below count on these components: Part writes into NamedReferences, and MakeWalls,
// MakeCharacter and MakeCamera change the ItemStateComponent.
Object& MakeUnit(std::int64_t id) {
    Object& root = Scene::Current().NewTemplate("unit-" + std::to_string(id));
    root.AddComponent<Item>().assetId = id;
    root.AddComponent<ItemStateComponent>();
    root.AddComponent<NamedReferences>();
    return root;
}

/// A child listed in the unit's table.
Object& Part(Object& unit, const std::string& key, const char* layer) {
    Object& part = Object::Create(key, unit);
    part.SetLayer(Layer(layer));
    // The key in the table is also the child's name, so both ways of looking it up lead to the
    // same object.
    unit.GetComponent<NamedReferences>()->data.push_back({key, &part});
    return part;
}

/// A thing that can be picked up.
Object& MakeThing(std::int64_t id) {
    Object& thing = MakeUnit(id);
    Part(thing, "drag", "Drag").AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
    return thing;
}

/// Furniture with one surface, "top", a unit above its origin.
Object& MakeFurniture(std::int64_t id) {
    Object& furniture = MakeUnit(id);
    furniture.AddComponent<UnitPlatformComponent>();
    Object& top = Object::Create("top", Part(furniture, "Platform", "Default"));
    // The table stands at y = -2.75, so its top is at -1.75, which is where the cup's row puts the
    // cup.
    top.SetLocalPosition({0, 1, 0});
    top.SetLayer(Layer("Platform"));
    top.AddComponent<BoxCollider2D>().SetSize({2, 0.6f});
    top.AddComponent<PlatformComponent>();
    return furniture;
}

Object& MakeWalls() {
    Object& walls = MakeUnit(RoomTest::kWalls);
    walls.GetComponent<ItemStateComponent>()->isNotTouch = true;
    // The floor is the lowest 2 units of the room, from y = -3.75 to -1.75, over its whole width
    // of 24.
    Part(walls, "Floor", "Floor")
        .AddComponent<PolygonCollider2D>()
        .SetPoints({{0, -3.75f}, {24, -3.75f}, {24, -1.75f}, {0, -1.75f}});
    Texture& texture = Texture::Create(Bitmap(1, 1, kWhite));
    // The two pictures are 1000 + 1400 = 2400 pixels wide and 750 high. At 100 pixels a unit that
    // is 24 by 7.5 units, so their sum has to agree with kRoomWidth.
    walls.AddComponent<BackgroundComponent>().sprites = {&Sprite::Create(texture, {1000, 750}),
                                                         &Sprite::Create(texture, {1400, 750})};
    return walls;
}

/// A character as the room files see it: its kind, and two palms below "Platform", the left one first.
Object& MakeCharacter() {
    // Built on MakeThing, so a character has the same "drag" part as a cup and can be picked up
    // like one.
    Object& character = MakeThing(RoomTest::kCharacter);
    character.GetComponent<ItemStateComponent>()->type = ItemType::kCharacter;
    character.AddComponent<UnitPlatformComponent>();
    Object& palms = Part(character, "Platform", "Default");
    // The order matters: the left palm, at x = -0.75, becomes child 0, and the visit tests take
    // child 0 of "Platform" as the unit's surface.
    for (const float side : {-1.0f, 1.0f}) {
        Object& palm = Object::Create(side < 0 ? "left" : "right", palms);
        palm.SetLocalPosition({0.75f * side, 1, 0});
        palm.SetLayer(Layer("Platform"));
        palm.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
        palm.AddComponent<PlatformComponent>();
    }
    return character;
}

/// A sky that brings its own touch, as a template may.
Object& MakeSky() {
    Object& sky = MakeUnit(RoomTest::kSky);
    sky.AddComponent<BackgroundSkyComponent>();
    Object& touch = Part(sky, "drag", "Drag");
    touch.AddComponent<BoxCollider2D>().SetSize({24, 7.5f});
    // The visit tests expect the room to take the ObjectStateRealComponent off again, so the
    // template has to bring one.
    touch.AddComponent<ObjectStateComponent>();
    sky.AddComponent<ObjectStateRealComponent>();
    return sky;
}

/// The sun or moon, which swings about a holder of its own.
Object& MakeSun() {
    Object& sun = MakeUnit(RoomTest::kSun);
    sun.AddComponent<SunMoonComponent>();
    return sun;
}

Object& MakeCamera() {
    // Asset id 0 is the camera's key in the catalogue. No row of the definition names it, nor the
    // sun's 80, so entering a room has to add both by itself.
    Object& camera = MakeUnit(0);
    camera.GetComponent<ItemStateComponent>()->isNotTouch = true;
    camera.AddComponent<Camera>();
    camera.AddComponent<CameraComponent>();
    return camera;
}

/// A canvas with a back button in its top left corner.
Json Panel() {
    // The button's centre is 70 in from the left and 70 down from the top, so with its size of 88
    // it reaches from 26 to 114 both ways. Leave taps that centre.
    return Json::parse(R"({"name": "UIRoom", "layer": "UI",
        "components": [{"class": "Canvas"}, {"class": "UI"},
                       {"class": "NamedReferences", "data": [{"key": "back", "value": "#back"}]}],
        "children": [{"name": "back", "layer": "UI", "components": [
            {"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [70, -70], "sizeDelta": [88, 88]},
            {"class": "Image"}, {"class": "Button"}]}]})");
}

Json LoadingView() {
    return Json::parse(R"({"name": "UILoading", "components": [{"class": "Canvas"},
        {"class": "LoadingComponent", "textProgress": "#progress"}],
        "children": [{"name": "progress", "components": [{"class": "Text"}]}]})");
}

}  // namespace

std::string RoomTest::Definition() {
    // Units and surfaces share one series of ids, 1 to 8. A row that lies on something follows the
    // row that owns the surface. The shelf's scale of -1 mirrors it, which tests that the mug on
    // it stays unmirrored.
    const std::vector<Json> rows = {
        Row(kSky, 1, 0, 0),
        Row(kWalls, 2, 0, 0),
        WithSurface(Row(kTable, 3, 5, -2.75f), 4),
        On(Row(kCup, 5, 5, -1.75f), 4),
        WithSurface(Row(kShelf, 6, 12, -2.75f, -1), 7),
        Fixed(On(Row(kMug, 8, 12.5f, -1.75f), 7)),
    };
    std::string text;
    // The separator goes before each row but the first, so the text ends without an empty line.
    for (const Json& row : rows) text += (text.empty() ? "" : "\n") + row.dump();
    return text;
}

RoomTest::RoomTest() {
    BundleWriter kv;
    kv.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}})
        .Add("template:UILoading", LoadingView())
        .Add("template:KV", {{"name", "KV"},
                             {"components",
                              {{{"class", "NamedReferences"},
                                {"data",
                                 {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}},
                                  {{"key", "UILoading"}, {"value", "template:UILoading"}}}}}}}})
        .List("KV", "template:KV");
    Install(resources::kFileName, kv.Bytes());
    // "humanData" and "a/b" are no rooms, whatever the table says.
    Install("scenemanager.vbundle", HolderBundle("SceneManager", {{"home", Definition()},
                                                                  {"garden", Definition()},
                                                                  {"humanData", Definition()},
                                                                  {"a/b", Definition()}}));
    // Only "home" gets a bundle of its own. "garden" is in the table but has none, so entering it
    // gets past the table and then fails on the missing bundle.
    Install("home.vbundle", HolderBundle("home", {}));
    BundleWriter panel;
    Install("uiroom.vbundle", panel.Add("template:UIRoom", Panel()).List("UIRoom", "template:UIRoom").Bytes());
    // Last, so that each bundle is in place before game code first asks for one.
    StartGame();
}

void RoomTest::StartGame() {
    // Templates name their components by class, so the types have to be known before any template
    // is built.
    RegisterTypes(TypeRegistry::Current());
    Game::Scene().GetOrAddComponent<ResourcesComponent>();
    StartUp();

    Object& global = Object::Create("Global");
    // Draws the "UI" layer alone, which is the layer of the panel and its back button.
    Object::Create("UICamera", global).AddComponent<Camera>().layers = {"UI"};
    Object& leaving = Object::Create("QuitRoom");
    leaving.SetActive(false);
    QuitRoomComponent& picture = leaving.AddComponent<QuitRoomComponent>();
    Texture& texture = Texture::Create(Bitmap(1, 1, kWhite));
    picture.sps = {&Sprite::Create(texture, {300, 300}), &Sprite::Create(texture, {200, 300})};
    picture.image = Object::Create("picture", leaving).AddComponent<Image>();
    // As the title screen leaves it: its `Inst` is set, and it is hidden.
    leaving.SetActive(true);
    leaving.SetActive(false);

    Object& group = Scene::Current().NewTemplate("All");
    NamedReferences& catalogue = group.AddComponent<NamedReferences>();
    for (Object* unit : {&MakeCamera(), &MakeWalls(), &MakeSky(), &MakeThing(kCup), &MakeThing(kMug),
                         &MakeFurniture(kTable), &MakeFurniture(kShelf), &MakeSun(), &MakeCharacter()}) {
        // The key is the asset id as text. The character is listed although no row names it, so
        // that a test can create one by its id.
        catalogue.data.push_back({std::to_string(unit->GetComponent<Item>()->assetId), unit});
    }
    Object& units = Scene::Current().NewTemplate("Units");
    units.AddComponent<NamedReferences>().data.push_back({"All", &group});
    Object& holder = Object::Create("UnitsAll");
    // Kept inactive until Units is set, so that the component wakes with its table in place. The
    // way to a template is Units, then "All", then the asset id.
    holder.SetActive(false);
    holder.AddComponent<UnitsAll>().Units = units;
    holder.SetActive(true);

    Game::Scene().AddComponent<UIComponent>();
    // OnAwake is asynchronous; waiting for it here means the scene manager is ready before the
    // unit manager and the touch handling are added.
    Await(Game::Scene().AddComponent<SceneManager>().OnAwake());
    Game::Scene().AddComponent<UnitManager>();
    Game::Scene().AddComponent<TouchEvent>();
}

bool RoomTest::Enter(const std::string& room) {
    // Only exceptions logged after this point end the wait, so a test can try one failing room
    // after another.
    const int failures = CountLogged(log::Level::kException, "");
    LoadScene::Inst().Run(room);
    // Stops at success or at the first new exception, so that a failed entry does not use up the
    // whole waiting time.
    RunUntil([&] { return WolrdMoveComponent::Inst || CountLogged(log::Level::kException, "") > failures; }, 300);
    // Past the moment when the surfaces take what lies on them, or when a failed entry has been taken down.
    RunSeconds(0.6f);
    // Asked again after the extra time: a room that came up but was taken down since counts as not
    // entered.
    return static_cast<bool>(WolrdMoveComponent::Inst);
}

// Needs a shown room, because the panel's instance is used without a check.
void RoomTest::Leave() {
    const Vec2 back = Placement::Of(*UIRoomComponent::Inst->Entity().Find("back")).ScreenBounds().Center();
    input::feed::FingerDown(0, back);
    input::feed::FingerUp(0);
    // Both must hold: the units are gone and the quit picture is hidden again. Stopping at the
    // first would return with the picture still covering the screen.
    RunUntil([] { return UnitManager::Inst->GetAll().empty() && !QuitRoomComponent::Inst->Entity().IsActiveSelf(); },
             120);
    RunFrames();
}

// For a unit that is in the room; the result of the search is used without a check.
Unit& RoomTest::UnitOf(std::int64_t assetId) { return *UnitManager::Inst->GetUnitByAsset(assetId); }

std::vector<std::string> RoomTest::Saved(const std::string& key) {
    const std::string path = SaveFolder() + '/' + key + ".txt";
    return files::Exists(path) ? files::ReadLines(path) : std::vector<std::string>{};
}

// Makes the saves of two visits comparable although their ids differ. With the rows of Definition,
// the sky becomes 0, the walls 1, the table 2 and its top 3; the cup becomes 4 and lies on 3.
// Links between rows survive, because the same id gets the same number wherever it stands.
std::vector<Json> RoomTest::WithoutIds(const std::vector<std::string>& lines) {
    std::map<std::string, int> order;
    const auto rename = [&](Json& id) {
        // The size is taken before the insertion, so the first id gets 0. An id seen before keeps
        // its number, and null stays null.
        if (id.is_string()) id = order.try_emplace(id.get<std::string>(), static_cast<int>(order.size())).first->second;
    };
    std::vector<Json> parsed;
    for (const std::string& line : lines) {
        Json& row = parsed.emplace_back(Json::parse(line));
        rename(row["instanceID"]);
        rename(row["parentPlatInstanceID"]);
        rename(row["changeGameID"]);
        if (row["AllPlat"].is_array()) {
            for (Json& surface : row["AllPlat"]) rename(surface["plat"]);
        }
    }
    return parsed;
}

// Looks at the top level of the scene only. An inactive object of that name does not end the
// search, since another may be shown.
bool RoomTest::IsShown(const std::string& topName) {
    for (const Ref<Object>& object : Scene::Current().Root().Children()) {
        if (object->Name() == topName && object->IsActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace rt
