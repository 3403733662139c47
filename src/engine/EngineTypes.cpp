/*
 * Enters the engine's component and asset types in the registry it is given. Asset types go in one
 * at a time, each with a name string, while components go in as lists of types with no name given
 * here. It keeps no state of its own.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderPointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace rt {

// A new engine component or asset type needs an entry here for this function to register it. Some
// types, such as Texture and CanvasGroup, have no include of their own above and come in through
// another header, so removing an include can break an entry that names a different type.
void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Assets
    types.AddAsset<TextAsset>("text");
    types.AddAsset<BundleManifest>("manifest");

    // Drawing
    types.AddAsset<Texture>("texture");
    types.AddAsset<Sprite>("sprite");
    types.AddAsset<Font>("font");
    types.Add<Camera, Light2D, LineRenderer, SortingGroup, SpriteMask, SpriteRenderer, TextMesh>();

    // Animation
    types.AddAsset<SkeletonData>("skeleton");
    types.AddAsset<AnimatorData>("animator");
    types.AddAsset<VideoClip>("video");
    types.Add<Animator, ParticleSystem, SkeletonAnimation, VideoPlayer>();

    // Physics
    types.Add<BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();

    // Sound
    types.AddAsset<AudioClip>("sound");
    types.Add<AudioSource>();

    // Controls
    types.Add<Canvas, CanvasGroup, RectTransform, AspectFitter, ColumnLayout, Image, RawImage, Text>();
    types.Add<Button, Toggle, Slider, InputField, ScrollView, ColliderPointer>();
}

}  // namespace rt
