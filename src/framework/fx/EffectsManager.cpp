/*
 * Keeps one object pool per effect id and plays an effect as a borrowed object that returns on
 * completion. OnAwake must have filled the pools before anything is played. The Play overloads all
 * end in Start, the position ones by way of a small placing callback; GetEffect bypasses Start and
 * leaves the object with the caller.
 */
#include "framework/fx/EffectsManager.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

Task<> EffectsManager::OnAwake() {
    log::Debug("EffectsManager OnAwake start");
    Inst = this;
    const Ref<Object> holder = co_await BundleHelper::LoadAsset<Object>(kAsset);
    const Ref<NamedReferences> effects = holder->GetComponent<NamedReferences>();
    for (const std::string& id : effects->GetAll()) {
        const Ref<Object> effect = effects->Get<Object>(id);
        if (!effect) throw std::runtime_error(std::string(kAsset) + " lists no template under " + id);
        dict.emplace(id, GameObjectPool(*effect));
    }
    log::Debug("EffectsManager OnAwake end");
}

void EffectsManager::Play(const std::string& id, Vec3 position, Callback<> completed) {
    Play(
        id,
        [position](Object& effect) {
            // The caller's z is dropped: (3, 2, 10) becomes (3, 2, -499).
            effect.SetPosition({position.x, position.y, kDepth});
        },
        completed);
}

int EffectsManager::Play(const std::string& id, Vec3 position, Vec3 scale, Callback<> completed) {
    return Play(
        id,
        [position](Object& effect) {
            effect.SetPosition({position.x, position.y, kDepth});
        },
        completed, scale);
}

void EffectsManager::Play(const std::string& id, const FetchAction& fetched, Callback<> completed) {
    Start(id, fetched, completed, nullptr);
}

int EffectsManager::Play(const std::string& id, const FetchAction& fetched, Callback<> completed, Vec3 scale) {
    return Start(id, fetched, completed, &scale);
}

int EffectsManager::Start(const std::string& id, const FetchAction& fetched, Callback<> completed, const Vec3* scale) {
    if (!dict.contains(id)) throw std::runtime_error("没有 " + id + " 特效");
    Object& effect = dict.at(id).Fetch(true);
    if (scale) effect.SetLocalScale(*scale);
    // Runs after the scale is set, so the callback can still override it.
    if (fetched) fetched(effect);

    const Ref<SkeletonAnimation> skeleton = effect.GetComponentInChildren<SkeletonAnimation>();
    if (!skeleton) {
        // The object is already out of its pool, so it must go back before the throw or later
        // plays would lose it.
        PoolOf(id).Recycle(effect);
        throw std::runtime_error("the effect " + id + " has no skeleton");
    }
    const std::string animation = skeleton->FirstAnimationName();
    // Whichever animation of the skeleton completes first sends the effect back, once.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = skeleton->Complete.Subscribe(
        this, [this, id, completed, skeleton, subscription, instance = Ref<Object>(effect)](const TrackEntry&) {
            // The handler needs a token that exists only once Subscribe has returned, hence the
            // shared holder. Left subscribed, it would run again when the pooled object is next
            // played.
            skeleton->Complete.Unsubscribe(*subscription);
            completed();
            // Comes after `completed`, so an effect of the same id played from there gets another
            // object. Skipped if the object was destroyed meanwhile.
            if (instance) PoolOf(id).Recycle(instance);
        });
    skeleton->SetAnimation(0, animation, false);
    // In the default rounding mode 1.5 seconds gives 2, 2.5 also gives 2, and 0.4 gives 0.
    return static_cast<int>(std::nearbyint(skeleton->AnimationSeconds(animation)));
}

Object& EffectsManager::GetEffect(const std::string& id) { return PoolOf(id).Fetch(true); }

void EffectsManager::StopAnim(SkeletonAnimation& skeleton, float mixSeconds) {
    skeleton.SetEmptyAnimation(0, mixSeconds);
}

GameObjectPool& EffectsManager::PoolOf(const std::string& id) {
    const auto found = dict.find(id);
    if (found == dict.end()) throw std::out_of_range("the effects hold no key " + id);
    return found->second;
}

}  // namespace rt
