/*
 * Checks that Init turns a stored section other than "1", "2" or "3" into "0" when its object
 * becomes active, and that Game::Scene makes a new, empty root once the old one is destroyed.
 */
#include <gtest/gtest.h>

#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/core/InitSceneStart.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using InitTest = EngineTest;

TEST_F(InitTest, AnyMapButOneOfTheThreeSectionsIsTheWholeMap) {
    // The text must match exactly: "01" and " 1" are not read as 1.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"}, {"2", "2"}, {"3", "3"}, {"0", "0"}, {"4", "0"}, {"", "0"}, {"01", "0"}, {" 1", "0"},
    };
    for (const auto& [stored, expected] : cases) {
        Object& holder = Object::Create("Init");
        // Init reads its fields when the object is activated, so the object stays inactive until
        // they are set.
        holder.SetActive(false);
        Init& init = holder.AddComponent<Init>();
        init.isDebugEnabled = true;
        init.gameConfigData = stored;
        holder.SetActive(true);
        EXPECT_EQ(Init::Inst, &init);
        EXPECT_EQ(init.gameConfigData, expected) << '"' << stored << '"';
        DestroyNow(holder);
    }
}

TEST_F(InitTest, TheRootObjectComesBackEmptyAfterItIsDestroyed) {
    const Ref<Object> first = Game::Scene();
    InitSceneStart& start = first->AddComponent<InitSceneStart>();
    EXPECT_TRUE(start.IsDisposed()) << "no component of the game comes from a pool";
    EXPECT_EQ(Game::Manager<InitSceneStart>(), &start);

    DestroyNow(*first);
    Object& second = Game::Scene();
    EXPECT_EQ(second.Name(), "ClientM");
    EXPECT_EQ(second.ComponentCount(), 0);
    // The lookup gives an empty reference after the root is gone, not the destroyed component.
    EXPECT_FALSE(Game::Manager<InitSceneStart>());
    EXPECT_EQ(&Game::Scene(), &second);
}

}  // namespace
}  // namespace rt
