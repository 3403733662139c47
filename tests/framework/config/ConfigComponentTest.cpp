/*
 * Checks how config tables, written as one JSON object per line, become rows that are found by Id,
 * and what a failure says about a bad line or a missing text. Load packs the tables into a config
 * bundle, starts up and awaits the component's OnAwake, so rows can be asked for once it returns.
 */
#include <gmock/gmock.h>

#include "framework/config/ConfigComponent.h"
#include "framework/config/UnitConfigHelper.h"
#include "framework/core/GlobalConfigComponent.h"
#include "support/BundleTest.h"

namespace rt {
namespace {

using testing::StartsWith;

class ConfigComponentTest : public BundleTest {
protected:
    /// Loads these tables; the others are empty.
    void Load(Texts tables) {
        for (const char* name : {"DressConfig", "FixedConfig", "GiftConfig", "HairConfig", "ReplaceConfig",
                                 "Stock2FinishedProduct", "SynthesisConfig", "UnitConfig"}) {
            // Adds an empty text only where the test gave none, so each of the eight tables is
            // present.
            tables.try_emplace(name);
        }
        // A test may call Load several times with different tables, so a bundle held from the call
        // before is released first. When none is held, the loader only logs that.
        loader->UnloadOneBundle("config.vbundle");
        Install("config.vbundle", HolderBundle("Config", tables));
        StartUp();
        Await(config->OnAwake());
    }

    Ref<ConfigComponent> config = Game::Scene().AddComponent<ConfigComponent>();
};

TEST_F(ConfigComponentTest, ReadsUntidyLinesInOrder) {
    // Before any table is loaded TryGet gives null and Get throws. Once the table is there, Get
    // also gives null for an unknown Id, as the last check shows.
    EXPECT_EQ(config->TryGet<GiftConfig>(2), nullptr);
    EXPECT_THAT(FailureOf([&] { config->Get<GiftConfig>(2); }), StartsWith("ConfigComponent not found key: "));

    // Blank lines, carriage returns and leading spaces are passed over, and a null field is
    // accepted. The first Id is beyond 32 bits, and GetOne returns that row because it is first in
    // the text, not because of its Id.
    Load({{"GiftConfig",
           "{\"Id\": 5000000000, \"unitB\": null}\r\n\n   \r\n {\"Id\": 2, \"unitA\": 7, \"unitB\": \"1&2\"}"}});
    EXPECT_EQ(config->GetAll<GiftConfig>().size(), 2u);
    EXPECT_EQ(config->GetOne<GiftConfig>().Id, 5000000000);
    EXPECT_EQ(config->Get<GiftConfig>(2)->unitB, "1&2");
    EXPECT_EQ(config->Get<GiftConfig>(3), nullptr);
}

TEST_F(ConfigComponentTest, NamesTheBadLine) {
    // The first line is valid JSON but repeats Id 1 of the line above it. The others are broken
    // JSON, an array, a text in a number field, and a number too large for a 32-bit field.
    for (const std::string line :
         {R"( {"Id": 1})", "{oops", "[]", R"({"Id": 2, "size": "big"})", R"({"Id": 2, "size": 5000000000})"}) {
        const auto load = [&] { Load({{"UnitConfig", "{\"Id\": 1}\n" + line}}); };
        EXPECT_THAT(FailureOf(load), StartsWith("parser json fail: " + line));
    }
}

TEST_F(ConfigComponentTest, NamesAMissingText) {
    EXPECT_THAT(FailureOf([] { ConfigHelper::GetText("Toys"); }), StartsWith("load config file fail, key: Toys"));
    // The file is there but its table has no entries, so it is the text that is missing.
    Install(resources::kFileName, HolderBundle("KV", {}));
    EXPECT_THAT(FailureOf([] { GlobalConfigComponent::Inst(); }), StartsWith("load global config file fail"));
}

TEST_F(ConfigComponentTest, SurfaceAnglesKeepTheFirstWholeNumberOfEachSurface) {
    // In the first row surface 3 keeps 90 and ignores the later 45, and "x" is dropped as no
    // number. In the second, "45" in quotes counts, 45.5 does not, and elements that are not
    // objects are skipped.
    const std::vector<std::pair<std::string, std::map<int, int>>> cases = {
        {R"([{"3": 90}, {"3": 45, "7": -30}, {"x": 1}])", {{3, 90}, {7, -30}}},
        {R"([{"1": "45", "2": 45.5}, [8], 9])", {{1, 45}}},
        {R"({"1": 2})", {}},
        {"", {}},
    };
    std::string table;
    // Each case's index becomes its row's Id, so the loop below can ask for it; 99 has no row and
    // gives an empty map.
    for (int id = 0; id < std::ssize(cases); ++id)
        table += Json{{"Id", id}, {"platformAngle", cases[id].first}}.dump() + '\n';
    Load({{"UnitConfig", table}});

    for (int id = 0; id < std::ssize(cases); ++id) EXPECT_EQ(UnitConfigHelper::GetDict(id), cases[id].second) << id;
    EXPECT_TRUE(UnitConfigHelper::GetDict(99).empty());
}

}  // namespace
}  // namespace rt
