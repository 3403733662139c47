/*
 * Spreads one handler over several touch objects, skipping the null ones, and leaves the list of
 * types to the touch subscriptions, traced or plain.
 */
#include "behaviours/touch/TouchTypes.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void SubscribeTouchTypes(Object& owner, const std::vector<Ref<Object>>& touchObjects,
                         const std::vector<ObjectStateType>& types, const std::function<void()>& handler, bool logged) {
    for (const Ref<Object>& touchObject : touchObjects) {
        if (!touchObject) continue;
        // Tied to `owner` and not to the touch object, so that the handler is not called on behalf
        // of a prop that is gone.
        const Callback<> callback(Ref<Instance>(&owner), handler);
        if (logged) {
            touch::SubscribeEachTraced(touchObject, types, callback, owner, ObjectStateType::kNone);
        } else {
            touch::SubscribeEach(touchObject, types, callback, ObjectStateType::kNone);
        }
    }
}

}  // namespace rt
