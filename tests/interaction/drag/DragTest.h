#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/Feed.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/core/Init.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/rooms/BackgroundComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/drag/TimerFunction.h"
#include "interaction/surfaces/SurfaceTest.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

/// Walls that count the units laid on their floor and taken off it.
class CountingWalls final : public BackgroundComponent {
public:
    int laid = 0, taken = 0;

    void AddToFloor(Unit&) override { ++laid; }
    void RemoveByFloor(Unit&) override { ++taken; }
};

/// A room in the game's own scene, 13.34 by 7.5 on the screen with the origin in the middle, whose floor reaches from
/// x -6 to 6 with its top at y -2. The surfaces' templates are in the catalogue (the cup's grab handle is in the
/// middle of its touch area), the managers of dragging are on the root object, and the finger is given in world
/// units.
class DragTest : public SurfaceTest {
protected:
    static constexpr float kFloorTop = -2;
    static constexpr float kFloorEdge = 6;
    static constexpr Vec2 kCupHandle{0, 0.2f};

    DragTest() {
        InstallSounds();
        // The game's scene, keeping what the surfaces' fixture has made.
        for (const Ref<Object>& kept : Scene::Current().Root().Children()) Scene::Current().KeepAcrossLoads(*kept);
        Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName));
        camera = Object::Create("camera").AddComponent<Camera>();
        Object& root = Game::Scene();
        root.AddComponent<OperationUnitComponent>();
        root.AddComponent<TimerFunction>();
        touch = root.AddComponent<TouchEvent>();

        Object& handle = Object::Create("mousePos", TemplateOf(fixture::kCup));
        handle.SetLocalPosition({kCupHandle, 0});
        TemplateOf(fixture::kCup).GetComponent<NamedReferences>()->data.push_back({"mousePos", &handle});
        BuildWalls();
    }

    /// The shared sounds of the drag, below "music/" in the built-in resources, beside the global settings.
    static void InstallSounds() {
        BundleWriter writer;
        writer.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}});
        writer.Add(
            "template:KV",
            {{"name", "KV"},
             {"components", Json::array({{{"class", "NamedReferences"},
                                          {"data", {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}}}}}})}});
        writer.List("KV", "template:KV");
        for (const char* name : {Sound::kPickUp, Sound::kPutDown}) {
            const std::string id = std::string("sound:") + name;
            writer.Add(id, {{"file", "clip.ogg"}, {"seconds", 0.1f}}, "", "not decoded");
            writer.List(GameObjectAudio::kClipFolder + std::string(name), id);
        }
        files::Replace(files::PackagedDataFolder() + '/' + resources::kFileName, writer.Bytes());
    }

    void BuildWalls() {
        Object& wallsObject = Object::Create("walls");
        wallsObject.SetActive(false);
        Object& floor = Object::Create("Floor", wallsObject);
        floor.SetLayer(Layer("Floor"));
        floor.AddComponent<PolygonCollider2D>().SetPoints(
            {{-kFloorEdge, -3.5f}, {kFloorEdge, -3.5f}, {kFloorEdge, kFloorTop}, {-kFloorEdge, kFloorTop}});
        wallsObject.AddComponent<NamedReferences>().data.push_back({"Floor", &floor});
        walls = wallsObject.AddComponent<CountingWalls>();
        wallsObject.SetParent(GameObjectRoot::RootScene());
        wallsObject.SetActive(true);
    }

    /// A unit laid on the middle of the first surface of `carrier`, which stands on the line.
    Unit& PlaceOn(std::int64_t id, Unit& carrier) {
        PlatformComponent& surface = SurfaceOf(carrier);
        Unit& laid = Place(id, {surface.collid->WorldBounds().Center().x, LineOf(surface), 0});
        laid.Entity().SetParent(surface.Entity());
        surface.Add(laid);
        return laid;
    }
    static float LineOf(PlatformComponent& surface) { return surface.collid->WorldBounds().min.y + surface.linePos; }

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

    /// Where the finger takes hold of a unit: the middle of its touch area.
    static Vec2 HoldOf(Unit& unit) { return unit_parts::DragCollider(unit.Entity())->WorldBounds().Center(); }

    /// Takes hold of the unit and moves the finger a little, so that the drag begins.
    void PickUp(Unit& unit) {
        const Vec2 hold = HoldOf(unit);
        Press(hold);
        Slide(hold + Vec2(0.01f, 0));
    }
    /// Carries the held unit until the finger is at `finger`, and waits there until the unit has caught up.
    void CarryTo(Vec2 finger) {
        Slide(finger);
        RunFrames(30);
    }
    /// Picks the unit up, carries it so that its foot comes to `foot`, lets go and waits until it has landed.
    void DropAt(Unit& unit, Vec2 foot) {
        const Vec2 hold = HoldOf(unit);
        const Vec2 grip = hold - Vec2(unit.Position());
        PickUp(unit);
        CarryTo(foot + grip);
        Lift();
        RunSeconds(0.3f);
    }

    /// What the unit lies on: the object of its surface, the room, or whatever else holds it.
    static std::string HolderOf(const Unit& unit) {
        const Ref<Object> holder = unit.Entity().Parent();
        if (!holder) return "nothing";
        if (holder == Ref(GameObjectRoot::RootScene())) return "room";
        if (holder == Ref(GameObjectPool::Parent())) return "hanging";
        return holder->Name();
    }

    static std::string ClipName() {
        const Ref<AudioClip> clip = GameObjectAudio::GameEffect().Clip();
        return clip ? clip->Name() : "none";
    }

    Ref<Camera> camera;
    Ref<TouchEvent> touch;
    Ref<CountingWalls> walls;
};

}  // namespace rt
