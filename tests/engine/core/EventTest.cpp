/*
 * Checks that one call of an event reaches the subscribers present when it began, in order, even
 * if one of them unsubscribes, subscribes or throws.
 */
#include <gmock/gmock.h>

#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Events = EngineTest;

TEST_F(Events, CallASnapshotInOrderWhateverASubscriberDoes) {
    Object& owner = Object::Create("owner");
    Event<int> event;
    std::string heard;
    Subscription last{};
    event.Subscribe(owner, [&](int) {
        heard += 'a';
        event.Unsubscribe(last);
        event.Subscribe(owner, [&](int) { heard += 'n'; });
        throw std::runtime_error("oops");
    });
    last = event.Subscribe(owner, [&](int value) { heard += std::to_string(value); });

    event(1);
    EXPECT_EQ(heard, "a1");
    // The 'n' subscribed during the first call is heard now, and the second 'n', added during this
    // call, is not.
    event(2);
    EXPECT_EQ(heard, "a1an");
    event.Unsubscribe(owner);
    event(3);
    EXPECT_EQ(heard, "a1an");
    EXPECT_EQ(TakeUncaught().size(), 2u);
}

}  // namespace
}  // namespace rt
