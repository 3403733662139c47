/*
 * Starts the game on its packaged data and plays it by object name: a tap finds its object in the
 * scene tree, takes the centre of its screen bounds and goes in as finger 0 down and up, after
 * which three frames run to handle it.
 */
#include "play/PlayTest.h"

#include <stdexcept>

#include "engine/input/Feed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace rt {

void PlayTest::Boot(const StartUpOverrides& overrides) {
    engine->Settings().packagedDataDir = FindPackagedData();
    BootGame(overrides);
}

void PlayTest::BootToTitle(const StartUpOverrides& overrides) {
    Boot(overrides);
    RunUntil([] { return IsShown("Play"); });
    RunFrames();
}

Object& PlayTest::Named(std::string_view name) {
    for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
        if (object->Name() == name) return *object;
    }
    throw std::runtime_error("the scene has no object " + std::string(name));
}

void PlayTest::TapAt(Vec2 point) {
    input::feed::FingerDown(0, point);
    input::feed::FingerUp(0);
    RunFrames(3);
}

void PlayTest::Tap(std::string_view name) { TapAt(Placement::Of(Named(name)).ScreenBounds().Center()); }

}  // namespace rt
