/*
 * Stops every tween, then loads the room in a coroutine that abandons it and returns to the map on
 * failure.
 */
#include "framework/rooms/LoadScene.h"

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/UnLoadScene.h"

namespace rt {

LoadScene& LoadScene::Inst() { return Service<LoadScene>(); }

void LoadScene::Run(std::string name) {
    tween::KillAll();
    Enter(std::move(name));
}

// Taken by value, so the coroutine keeps the name while it is suspended.
Task<> LoadScene::Enter(std::string name) {
    bool failed = false;
    try {
        co_await SceneManager::Inst->Load(name);
    } catch (const std::exception&) {
        log::Exception();
        // C++ forbids co_await inside a catch handler, so the failure is noted here and handled
        // below.
        failed = true;
    }
    if (!failed) co_return;
    co_await SceneManager::Inst->Abandon();
    co_await UnLoadScene::Inst().ReturnToMap();
}

}  // namespace rt
