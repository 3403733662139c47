#include "behaviours/props/SkeletonClone.h"

namespace rt {

Ref<SkeletonAnimation> CloneSkeleton(const Ref<SkeletonAnimation>& skeleton, Object& parent, Vec3 at,
                                     std::string_view animation, bool loop) {
    if (!skeleton) return nullptr;
    Object& clone = Instantiate(skeleton->Entity(), parent);
    clone.SetActive(true);
    clone.SetPosition(at);
    const Ref<SkeletonAnimation> played = clone.GetComponent<SkeletonAnimation>();
    if (!played) return nullptr;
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
