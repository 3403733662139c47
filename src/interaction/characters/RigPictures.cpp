/*
 * Loads shared rig pictures by resource path; a miss is only logged, so callers can receive a null
 * sprite.
 */
#include "interaction/characters/RigPictures.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace rt {

Ref<Sprite> RigPicture::Load(std::string_view path) {
    const Ref<Sprite> sprite = resources::Load<Sprite>(path);
    if (!sprite) log::Error("no built-in picture {}", path);
    return sprite;
}

}  // namespace rt
