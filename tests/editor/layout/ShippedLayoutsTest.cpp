// The shipped rooms, opened by name in the editor and saved again.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

#include "app/Boot.h"
#include "editor/EditorTypes.h"
#include "editor/layout/SceneHelper.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "support/EngineTest.h"

namespace rt::GameEditor {
namespace {

class ShippedLayoutsTest : public EngineTest {
protected:
    // The packaged data folder is set before any content is read, and the bundle is awaited, so a
    // test body can ask for its assets at once.
    ShippedLayoutsTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterEditorTypes(TypeRegistry::Current());
        Game::Scene().AddComponent<ResourcesComponent>();
        Await(BundleHelper::DownloadBundle());
    }

    /// Each line as a player would see its item: its template, what carries it and how it stands, with the ids of
    /// one file replaced by the place of the line that offers the surface.
    static std::vector<std::string> Described(const SceneHelper::Lines& lines) {
        // Maps the id of a surface to its place as line/position, so the first surface of the
        // third line becomes 2/0. Files with different ids then compare equal while their surfaces
        // keep the same order.
        std::map<std::string, std::string> surfaces;
        std::vector<Json> parsed;
        for (const std::string& text : lines) {
            const Json& line = parsed.emplace_back(Json::parse(text));
            for (std::size_t k = 0; k < line["AllPlat"].size(); ++k) {
                surfaces[line["AllPlat"][k]["plat"]] = fmt::format("{}/{}", parsed.size() - 1, k);
            }
        }
        std::vector<std::string> described;
        // This needs a second pass, because an item may stand on a surface that a later line
        // offers. An id that no line offers makes at() throw, which fails the test.
        for (const Json& line : parsed) {
            const Json& on = line["parentPlatInstanceID"];
            // Flattens values closer to zero than half the last printed digit. Otherwise -0.0002
            // would print as -0.000 and differ from 0.000.
            const auto number = [&](const char* key, const char* axis) {
                const float value = line[key][axis].get<float>();
                return std::abs(value) < 5e-4f ? 0.0f : value;
            };
            // Turns of -90 and 270 both print as 270.0. The extra 0.005 carries a tiny negative
            // turn past the wrap: -0.001 becomes 0.004 and prints 0.0, where 359.999 would print
            // 360.0.
            const float turn = std::fmod(number("rotation", "z") + 360.005f, 360.0f);
            described.push_back(fmt::format(
                "{} on {} at {:.3f} {:.3f} {:.3f} turned {:.1f} scaled {:.3f} {:.3f} {}",
                line["assetID"].get<std::int64_t>(), on.is_null() ? "room" : surfaces.at(on.get<std::string>()),
                number("position", "x"), number("position", "y"), number("position", "z"), turn, number("scale", "x"),
                number("scale", "y"), line["isDrag"].get<bool>()));
        }
        return described;
    }
};

TEST_F(ShippedLayoutsTest, EveryShippedRoomOpensByNameAndIsSavedAgainAsItShips) {
    const std::vector<std::string> rooms = files::List(files::PackagedDataFolder() + "/rooms");
    // With an empty folder the loop below would check nothing and the test would pass.
    ASSERT_THAT(rooms, testing::Contains("home.txt"));
    for (std::string room : rooms) {
        room.resize(room.size() - std::string(".txt").size());
        const Ref<Object> bundle = Await(BundleHelper::LoadAsset<Object>(room));
        const NamedReferences& templates = *bundle->GetComponent<NamedReferences>();
        // An id that the bundle does not list yields null here instead of reaching GetObject.
        const SceneHelper::Factory make = [&](std::int64_t assetId, const SceneData&) -> Ref<Object> {
            const std::string key = std::to_string(assetId);
            if (!templates.ContainsKey(key)) return nullptr;
            return Instantiate(*templates.GetObject(key).As<Object>());
        };
        // Read once before loading: the same lines feed Load through its callback and later serve
        // as the measure for the saved file.
        const SceneHelper::Lines shipped = SceneHelper::ReadLines(room);
        ASSERT_EQ(SceneHelper::Load(
                      room, make, nullptr, [&] { return shipped; }, nullptr),
                  "")
            << room;
        EXPECT_EQ(CountLogged(log::Level::kError, "Create error"), 0) << room;

        const std::string saved = SceneHelper::Save(room);
        EXPECT_EQ(saved, files::PersistentDataFolder() + "/sceneData/" + room + ".txt");
        // Both the order of the lines and their descriptions must match.
        EXPECT_EQ(Described(files::ReadLines(saved)), Described(shipped)) << room;
        SceneHelper::DeleteScene(nullptr);
        RunFrames();
    }
}

}  // namespace
}  // namespace rt::GameEditor
