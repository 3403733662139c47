/*
 * Runs a resources loader over bundles that each test installs itself, and checks its reference
 * counts, its sharing of overlapping loads and its failures. Tests that need dependencies install
 * a manifest before StartUp; after that, bundles are loaded and released by name. The counts are
 * judged by the loader's DebugString, which gives one name:count line for each bundle it holds.
 */
#include <gmock/gmock.h>

#include "engine/assets/TextAsset.h"
#include "framework/assets/ResourcesComponent.h"
#include "support/BundleTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using ResourcesComponentTest = BundleTest;

TEST_F(ResourcesComponentTest, CountsReferencesThroughDependenciesAndUnloadsAtZero) {
    InstallManifest({{"a.vbundle", {"b.vbundle"}}, {"b.vbundle", {"c.vbundle"}}});
    for (const std::string name : {"a", "b", "c"}) Install(name + ".vbundle", TextBundle({{"A", name}}));
    StartUp();
    EXPECT_THAT(AssetBundleHelper::GetSortedDependencies("a.vbundle"),
                ElementsAre("c.vbundle", "b.vbundle", "a.vbundle"));

    const Ref<TextAsset> text = Await(BundleHelper::LoadAsset<TextAsset>("A"));
    // The capital letter still finds b.vbundle. b was at 1 because a depends on it and goes to 2,
    // its own dependency c goes from 1 to 2, and a stays at 1.
    Await(loader->LoadBundle("B.vbundle"));
    EXPECT_EQ(text->text, "a");
    EXPECT_EQ(loader->DebugString(), "ShippedData:1\na.vbundle:1\nb.vbundle:2\nc.vbundle:2\n");
    EXPECT_THAT(FailureOf([&] { loader->GetAsset<Object>("A.vbundle", "A"); }), HasSubstr("cannot cast"));

    // This takes one from a, b and c alike, so a reaches 0 and goes while b and c drop to 1. The
    // second release finds no a, logs one error and changes no count.
    loader->UnloadBundle("A.vbundle");
    loader->UnloadOneBundle("a.vbundle");
    EXPECT_FALSE(text);
    EXPECT_EQ(loader->DebugString(), "ShippedData:1\nb.vbundle:1\nc.vbundle:1\n");
    EXPECT_EQ(CountLogged(log::Level::kError, "not found assetBundle: a.vbundle"), 1);
    EXPECT_EQ(FailureOf([&] { loader->GetAsset("A.vbundle", "A"); }), "not found asset: A.vbundle A");
}

TEST_F(ResourcesComponentTest, OverlappingLoadsShareOneAndEachCounts) {
    Texts texts;
    for (int i = 0; i < 12; ++i) texts[std::to_string(i)] = "text";
    Install("big.vbundle", TextBundle(texts));
    const auto loadAndRelease = [](Ref<ResourcesComponent> resources) -> Task<> {
        co_await resources->LoadOneBundle("big.vbundle");
        resources->UnloadOneBundle("big.vbundle");
    };

    // The first load must still be pending here, or the two below would not overlap with it. Three
    // loads and one release leave a count of 2, and the second load counts although nobody awaits
    // it.
    ASSERT_FALSE(loadAndRelease(loader).IsDone());
    loader->LoadOneBundle("big.vbundle");
    Await(loader->LoadOneBundle("big.vbundle"));
    EXPECT_EQ(loader->DebugString(), "big.vbundle:2\n");
    EXPECT_EQ(CountLogged(log::Level::kDebug, "BroskLog: False"), 1);
}

TEST_F(ResourcesComponentTest, AMissingOrDamagedBundleIsNotFoundAndMayBeTriedAgain) {
    const auto load = [&] { Await(loader->LoadOneBundle("x.vbundle")); };
    const std::string good = TextBundle({{"x", "text"}});
    std::string scrambled = good;
    scrambled.replace(good.size() / 8, 40, 40, '?');

    EXPECT_THAT(FailureOf(load), StartsWith("assets bundle not found: x.vbundle"));
    // Empty bytes, bytes of no bundle, the first half of a good one, and a good one of full length
    // with 40 bytes overwritten.
    for (const std::string& bytes :
         {std::string(), std::string(999, 'g'), good.substr(0, good.size() / 2), scrambled}) {
        Install("x.vbundle", bytes);
        EXPECT_THAT(FailureOf(load), StartsWith("assets bundle not found: x.vbundle"));
    }
    Install("x.vbundle", good);
    load();
    // The five failures before this load left no count behind, otherwise it would be more than 1.
    EXPECT_EQ(loader->DebugString(), "x.vbundle:1\n");
}

TEST_F(ResourcesComponentTest, RefusesACycle) {
    InstallManifest({{"a", {"b"}}, {"b", {"a"}}});
    StartUp();
    // The dependency b is named before a, the bundle that was asked for.
    EXPECT_EQ(FailureOf([&] { Await(loader->LoadBundle("a")); }), "包有循环依赖，请重新标记: b a");
}

}  // namespace
}  // namespace rt
