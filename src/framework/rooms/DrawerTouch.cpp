// How the character drawer hears the finger. It reaches up into the touch layer, so it stands in a file of its own and
// keeps that layer's headers out of the drawer's.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

void AddPlayerViewComponent::AddButtonRelays() {
    goShowAdd->AddComponent<MouseEvent>().onUpEvent = {this, &AddPlayerViewComponent::OnUpShowAdd};
    goChangeAdd->AddComponent<MouseEvent>().onUpEvent = {this, &AddPlayerViewComponent::OnUpChangeAdd};
}

void AddPlayerViewComponent::OnEnable() {
    MouseEvent& relay = dragContent->AddComponent<MouseEvent>();
    relay.onDownEvent = {this, &AddPlayerViewComponent::OnDownContent};
    relay.onUpEvent = {this, &AddPlayerViewComponent::OnUpContent};
    contentRelay_ = relay;
}

void AddPlayerViewComponent::OnDisable() {
    if (contentRelay_) DestroyNow(contentRelay_);
}

void AddPlayerViewComponent::OnDownContent(Object&) {
    log::Debug("OnDownContent");
    dragWolrdX = InputHelper::GetWorldPoint().x;
    isDrag = true;
    // A tap that does not move the strip does not fling it by the last drag's flick.
    inertia = 0;
    stillSeconds_ = 0;
    tween::Kill(trContent);
    dragDown();
}

void AddPlayerViewComponent::OnFixedUpdate() {
    if (!isShowAdd || !isDrag) return;
    const float pointer = InputHelper::GetWorldPoint().x;
    const float step = pointer - dragWolrdX;
    const float bound = std::max(DragBound(), 0.0f);
    trContent->SetLocalPosition({std::clamp(trContent->LocalPosition().x + step, -bound, bound), 0, kContentAt.z});
    dragWolrdX = pointer;
    // The step in which the finger is lifted has not moved: a flick is still a flick then, but a finger that came to
    // rest before it was lifted does not fling.
    if (step != 0) {
        inertia = step * speed;
        stillSeconds_ = 0;
    } else if ((stillSeconds_ += time::kFixedStep) > kStillBeforeNoFling) {
        inertia = 0;
    }
}

}  // namespace rt
