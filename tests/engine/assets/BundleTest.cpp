/*
 * Writes bundles to a temporary directory, loads them back, and checks what the assets share,
 * refuse and survive. A small asset type with a payload and one reference is enough to build
 * cycles and changed dependencies. Later tests cover the lookup of built-in resources by path and
 * kind, and the dependency lists of the manifest, which need no bundle file.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Blob final : Asset {
    Payload file;
    Ref<Instance> other;

    void Fields(FieldVisitor& field) override {
        field("file", file);
        field("other", other);
    }
};

class BundleTest : public EngineTest {
protected:
    BundleTest() {
        // Loading finds an asset's type by the word before the colon in its name, so both kinds
        // are registered before any bundle is opened.
        TypeRegistry::Current().AddAsset<Blob>("blob");
        TypeRegistry::Current().AddAsset<TextAsset>("text");
    }

    std::string Save(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the caller gets its path.
        std::ofstream(tempDir + "/" + name, std::ios::binary) << bytes;
        return tempDir + "/" + name;
    }

    /// Lists "a", which refers to "b", which has the payload and refers back.
    static std::string Pair(const std::string& payload) {
        // Only "a" is listed. "b" is reached through it, and the payload is the one thing that
        // differs between two such bundles.
        return BundleWriter()
            .Add("blob:a", {{"other", "blob:b"}})
            .Add("blob:b", {{"file", "b.bin"}, {"other", "blob:a"}}, "", payload)
            .List("a", "blob:a")
            .Bytes();
    }

    static Ref<Blob> First(Bundle& bundle) { return bundle.LoadAll().at(0).asset.As<Blob>(); }
};

TEST_F(BundleTest, SharesEqualAssetsUntilTheLastBundleGoes) {
    auto first = std::make_unique<Bundle>(Save("first", Pair("old")));
    auto second = std::make_unique<Bundle>(Save("second", Pair("old")));
    Bundle updated(Save("updated", Pair("new")));
    const Ref<Blob> a = First(*first);
    EXPECT_EQ(First(*second), a);
    EXPECT_NE(First(updated), a) << "what it refers to has changed";
    EXPECT_EQ(First(updated)->other.As<Blob>()->file(), "new");

    // The shared assets were first loaded from this bundle. With its file gone too, they must live
    // on through the second one, payload included, and the payload must be readable from another
    // thread.
    first.reset();
    std::filesystem::remove(tempDir + "/first");
    const Ref<Blob> b = a->other.As<Blob>();
    EXPECT_EQ(b->other.As<Blob>(), a);
    EXPECT_EQ(std::async(std::launch::async, b->file).get(), "old");

    second.reset();
    // The references do not keep the assets alive: they turn empty when the last bundle that holds
    // them goes.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(BundleTest, ADamagedFileFailsOrGivesTheTrueContent) {
    const std::string good = Pair("the payload");
    const auto read = [&](const std::string& bytes) {
        // The bundle lives only for this call, so no round can be handed assets that an earlier
        // one loaded.
        Bundle bundle(Save("damaged", bytes));
        return First(bundle)->other.As<Blob>()->file();
    };
    EXPECT_ANY_THROW(Bundle(tempDir + "/absent"));
    for (std::size_t at = 0; at < good.size(); ++at) {
        EXPECT_ANY_THROW(read(good.substr(0, at))) << "cut at " << at;
        std::string flipped = good;
        flipped[at] ^= 0x55;
        // A flipped byte may make the read throw, which FailureOf catches. If the read succeeds,
        // the payload has to be the true one.
        FailureOf([&] { EXPECT_EQ(read(flipped), "the payload") << "flipped at " << at; });
    }
}

TEST_F(BundleTest, ARefusedAssetIsNeverHandedOutHalfLoaded) {
    BundleWriter writer;
    writer.Add("blob:a", {{"other", "blob:b"}}).Add("blob:b", {{"colour", 1}}).List("a", "blob:a");
    Bundle bundle(Save("bundle", writer.Bytes()));
    // The second attempt must fail in the same way, and not find "a" or "b" left over from the
    // first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(FailureOf([&] { bundle.LoadAll(); }), HasSubstr("unknown field \"colour\""));
    }
}

// Two assets share one path here, and the requested type chooses between them. Letter case in the
// path does not matter. A kind that is not there gives an empty result, whereas an unknown scene
// throws.
TEST_F(BundleTest, BuiltInResourcesGoByPathAndKind) {
    EXPECT_FALSE(resources::Load<TextAsset>("music/Bell")) << "nothing is installed";
    BundleWriter()
        .Add("blob:bell", Json::object())
        .Add("text:bell", {{"text", "ding"}})
        .Add("template:scene", Json::parse(R"({"children": [{"name": "Global"}]})"))
        .List("music/Bell", "blob:bell")
        .List("music/Bell", "text:bell")
        .List("Scenes/Init", "template:scene")
        .Write(engine->Settings().packagedDataDir + "/" + resources::kFileName);

    EXPECT_EQ(resources::Load<TextAsset>("Music/bell")->text, "ding");
    EXPECT_FALSE(resources::Load<Object>("music/Bell"));
    resources::LoadScene("Init");
    EXPECT_TRUE(Scene::Current().Root().Find("Global"));
    EXPECT_ANY_THROW(resources::LoadScene("Other"));
}

TEST_F(BundleTest, TheManifestFollowsDependenciesAndSurvivesACycle) {
    auto& manifest = CreateAsset<BundleManifest>();
    // "c" is named by both "a" and "b" but is listed once. In the cycle, "x" appears among its own
    // dependencies and the walk still ends.
    manifest.dependencies = {{"a", {"b", "c"}}, {"b", {"c", "d"}}, {"x", {"y"}}, {"y", {"x"}}};
    EXPECT_THAT(manifest.GetAllDependencies("a"), ElementsAre("b", "c", "d"));
    EXPECT_THAT(manifest.GetAllDependencies("x"), ElementsAre("y", "x"));
    EXPECT_THAT(manifest.GetAllDependencies("unknown"), ElementsAre());
}

}  // namespace
}  // namespace rt
