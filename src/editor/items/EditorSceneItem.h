#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace rt {

/// One entry of the editor's palette: an item template and the picture that stands for it.
struct EditorSceneItem {
    Ref<Object> prefab;
    Ref<Texture> sprite;  ///< Nothing when the template has no preview.
};

}  // namespace rt
