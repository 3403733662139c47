/*
 * Routes each short sound through one shared, non-looping source, so a new clip replaces the one
 * before it.
 */
#include "framework/fx/GameObjectAudio.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "framework/units/GameObjectPool.h"

namespace rt {

void GameObjectAudio::PlayEffect(const std::string& name) {
    AudioSource& source = GameEffect();
    source.SetClip(resources::Load<AudioClip>(kClipFolder + name));
    source.Play();
}

AudioSource& GameObjectAudio::GameEffect() {
    static Ref<AudioSource> gameEffect;
    // The static reference can outlast its object, so it is tested on each call.
    if (!gameEffect) {
        gameEffect = Object::Create("gameEffect", GameObjectPool::Parent()).AddComponent<AudioSource>();
        gameEffect->SetLoop(false);
    }
    return *gameEffect;
}

}  // namespace rt
