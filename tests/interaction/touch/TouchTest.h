#pragma once

#include <string>

#include "engine/input/Feed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "interaction/touch/TouchEvent.h"
#include "support/EngineTest.h"

namespace rt {

/// The game's own scene, with a camera that shows the origin in the middle at 100 pixels to the unit, the touch
/// picker on the root object and an empty room. The finger is fed in world units; off a phone it is also the mouse.
class TouchTest : public EngineTest {
protected:
    TouchTest() { OpenScene(Init::kSceneName); }

    /// Loads an empty scene of that name and sets it up as above.
    void OpenScene(const std::string& name) {
        Scene::Current().Load(name, Scene::Current().NewTemplate(name));
        camera = Object::Create("camera").AddComponent<Camera>();
        touch = Game::Scene().AddComponent<TouchEvent>();
        room = Object::Create("room");
    }

    /// A hand-made unit below `parent` (the room by default), whose child "drag" has a box collider of `size`.
    Unit& AddUnit(Vec2 position, Ref<Object> parent = nullptr, Vec2 size = {1, 1}) {
        Object& top = Object::Create("unit", parent ? parent : room);
        top.SetPosition({position, 0});
        top.AddComponent<Item>();
        Object& drag = Object::Create("drag", top);
        drag.AddComponent<BoxCollider2D>().SetSize(size);
        top.AddComponent<NamedReferences>().data.push_back({"drag", &drag});
        return top.AddComponent<Unit>();
    }

    Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreen({world, 0}); }

    void Press(Vec2 world, int finger = 0) {
        input::feed::FingerDown(finger, ScreenOf(world));
        RunFrames();
    }
    void Slide(Vec2 world, int finger = 0) {
        input::feed::FingerMove(finger, ScreenOf(world));
        RunFrames();
    }
    void Lift(int finger = 0) {
        input::feed::FingerUp(finger);
        RunFrames();
    }

    Ref<Camera> camera;
    Ref<TouchEvent> touch;
    Ref<Object> room;
};

}  // namespace rt
