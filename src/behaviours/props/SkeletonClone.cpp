#include "behaviours/props/SkeletonClone.h"

#include "engine/core/Log.h"

namespace rt {

Ref<SkeletonAnimation> CloneSkeleton(const Ref<SkeletonAnimation>& skeleton, Object& parent, Vec3 at,
                                     std::string_view animation, bool loop) {
    if (!skeleton) return nullptr;
    Object& clone = Instantiate(skeleton->Entity(), parent);
    clone.SetActive(true);
    clone.SetPosition(at);
    const Ref<SkeletonAnimation> played = clone.GetComponent<SkeletonAnimation>();
    // A copy without the animation would stand there for good.
    if (!played || (!animation.empty() && !played->HasAnimation(animation))) {
        if (played) log::Error("{} has no animation \"{}\"", skeleton->Entity().Name(), animation);
        Destroy(clone);
        return nullptr;
    }
    // The original may have been switched off; a copy that did not play would never go.
    played->SetEnabled(true);
    const std::shared_ptr<TrackEntry> entry = played->SetAnimation(0, animation, loop);
    if (!loop && entry) {
        const Ref<Object> doomed = clone;
        entry->Complete.Subscribe(Ref<Instance>(&clone), [doomed](const TrackEntry&) {
            if (doomed) Destroy(*doomed);
        });
    }
    return played;
}

}  // namespace rt
