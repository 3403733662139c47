/*
 * Copies the skeleton's object beside the original, plays one animation on the copy and lets the
 * end of that animation destroy it. The original keeps its own tracks and state.
 */
#include "behaviours/touch/SkeletonClone.h"

#include "engine/scene/Object.h"

namespace rt {

void PlaySkeletonClone(SkeletonAnimation& original, const std::string& animation, Vec3 at) {
    Object& copy = Instantiate(original.Entity(), original.Entity().Parent());
    copy.SetActive(true);
    copy.SetPosition(at);
    const Ref<SkeletonAnimation> skeleton = copy.GetComponent<SkeletonAnimation>();
    if (!skeleton) {
        // Without a skeleton there is no completion to wait for, so the copy has to go here.
        Destroy(copy);
        return;
    }
    skeleton->SetEnabled(true);
    skeleton->ClearTracks();
    const std::shared_ptr<TrackEntry> entry = skeleton->SetAnimation(0, animation, false);
    // The handler runs after this call has returned, so it captures a handle by value and not the
    // local reference.
    const Ref<Object> doomed = copy;
    entry->Complete.Subscribe(skeleton, [doomed](const TrackEntry&) { Destroy(doomed); });
}

}  // namespace rt
