/*
 * Subscribes to the wheel on its own object and answers each step by unloading one section,
 * loading another and placing it. The stored index decides which sections those are; the wheel's
 * slot only sets the angle.
 */
#include "framework/mainmap/UpdateMainSceneComponent.h"

#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/core/InitSceneStart.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/WorldRotationComponent.h"

namespace rt {

void UpdateMainSceneComponent::OnStart() {
    if (const Ref<WorldRotationComponent> wheel = GetComponent<WorldRotationComponent>()) {
        wheel->onIndexChanged = {this, [this](int newIndex, int direction) { OnIndexChanged(newIndex, direction); }};
    }
}

int UpdateMainSceneComponent::GetIndex(int index) {
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    const int count = map ? map->Count() : 0;
    if (index < 0) return count - 1;
    return count == 0 ? index : index % count;
}

Task<> UpdateMainSceneComponent::OnIndexChanged(int newIndex, int direction) {
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    const int stored = prefs::GetInt(kMainSceneIndexKey, 0);
    // With 12 sections, 3 stored and direction 1, section 2 leaves, 4 becomes the centre and 5
    // enters. With just three sections the leaving one is also the entering one, so it is only
    // moved.
    const int leaving = GetIndex(stored - direction);
    const int centre = GetIndex(stored + direction);
    const int entering = GetIndex(centre + direction);
    // Stored before the load is awaited, so a step that arrives meanwhile counts from the new
    // centre.
    prefs::SetInt(kMainSceneIndexKey, centre);
    if (leaving != entering) {
        map->UnLoad(leaving);
        co_await map->LoadAsync(entering, 0);
    }
    // Beside the new middle: at -45 degrees on the wheel when its angle grew, at +45 when it shrank.
    map->PlaceSection(entering, static_cast<float>((direction + newIndex) * -kSlotDegrees));
}

}  // namespace rt
