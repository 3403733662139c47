#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace rt {

/// Plays the game's short sounds, one at a time, on a source that every rule shares.
class GameObjectAudio {
public:
    /// Below it in the built-in resources lie the clips.
    static constexpr const char* kClipFolder = "music/";

    /// Plays the clip of that name in place of whatever the shared source played. A missing clip plays nothing.
    static void PlayEffect(const std::string& name);

    /// The shared source, on the object "gameEffect"; made on first use, and again when its object is gone.
    static AudioSource& GameEffect();
};

}  // namespace rt
