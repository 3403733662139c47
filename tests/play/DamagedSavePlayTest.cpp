#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/SceneData.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kRoom = "ski";  ///< Many units, and many of them carry others.

std::string RoomFile() { return SaveFolder() + '/' + kRoom + ".txt"; }

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

/// The lines that offer surfaces and lie on none, which the cases below take apart.
std::vector<Json> Carriers(const Lines& lines) {
    std::vector<Json> carriers;
    for (const std::string& line : lines) {
        const Json row = Json::parse(line);
        if (row["AllPlat"].is_array() && !row["AllPlat"].empty() && row["AllPlat"][0]["plat"].is_string() &&
            row["parentPlatInstanceID"].is_null()) {
            carriers.push_back(row);
        }
    }
    return carriers;
}

/// A line changed by `change`, put in place of the line of the same unit.
Lines Replaced(Lines lines, const Json& row, const std::function<void(Json&)>& change) {
    for (std::string& line : lines) {
        if (Json::parse(line)["instanceID"] != row["instanceID"]) continue;
        Json changed = row;
        change(changed);
        line = changed.dump();
    }
    return lines;
}

/// How a room file that a visit saved is damaged before the room is entered again.
struct Damage {
    const char* name;
    std::function<std::string(const Lines&)> apply;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"CutOffInALine",
     [](const Lines& lines) {
         const std::string whole = Joined(lines);
         return whole.substr(0, whole.size() * 3 / 5);
     }},
    {"Empty", [](const Lines&) { return std::string(); }},
    {"BinaryLinesAmongTheGoodOnes",
     [](const Lines& lines) {
         Lines damaged(lines.begin(), lines.begin() + lines.size() / 2);
         damaged.push_back(std::string("\0\xff\xfe{\x01\x80\"assetID\":\0", 16));
         damaged.push_back("\x89PNG\r");
         damaged.insert(damaged.end(), lines.begin() + lines.size() / 2, lines.end());
         return Joined(damaged);
     }},
    {"AllBinary",
     [](const Lines&) {
         std::mt19937 bytes(12);
         std::string text(8192, '\0');
         for (char& byte : text) byte = static_cast<char>(bytes());
         return text;
     }},
    {"HugeNumbers",
     [](const Lines& lines) {
         // Numbers that no field can hold make their lines unreadable; the largest floats are still readable.
         Lines damaged = lines;
         const Json first = Json::parse(lines.front());
         const auto copy = [&](const char* key, const Json& value) {
             Json row = first;
             row["instanceID"] = "900" + std::to_string(damaged.size());
             row["AllPlat"] = nullptr;
             Json* field = &row;
             for (std::string_view path = key; !path.empty();) {
                 const std::size_t dot = path.find('.');
                 field = &(*field)[std::string(path.substr(0, dot))];
                 path.remove_prefix(dot == path.npos ? path.size() : dot + 1);
             }
             *field = value;
             damaged.push_back(row.dump());
         };
         copy("assetID", 1e30);
         damaged.push_back(R"({"assetID":99999999999999999999999,"instanceID":"9001"})");
         copy("changeCase", 1e20);
         copy("musicState", 4294967296LL);
         copy("position.x", 1e39);
         damaged.push_back(R"({"assetID":)" + first["assetID"].dump() + R"(,"scale":{"x":1e999}})");
         copy("position.y", -3.0e38);
         copy("scale.x", 3.0e38);
         copy("instanceID", 123456789012345678LL);
         return Joined(damaged);
     }},
    {"UnknownTemplates",
     [](const Lines& lines) {
         Lines damaged = lines;
         for (const std::int64_t unknown : {987654LL, -5LL, 1LL << 40}) {
             damaged.push_back(R"({"assetID":)" + std::to_string(unknown) + R"(,"isActive":true})");
         }
         // A carrier whose template is gone: what lay on it stays in the room.
         const Json carrier = Carriers(lines).front();
         return Joined(Replaced(damaged, carrier, [](Json& row) { row["assetID"] = 987655; }));
     }},
    {"SurfacesThatCarryEachOther",
     [](const Lines& lines) {
         const std::vector<Json> carriers = Carriers(lines);
         const Json &a = carriers.at(0), &b = carriers.at(1), &c = carriers.at(2);
         Lines damaged = Replaced(lines, a, [&](Json& row) { row["parentPlatInstanceID"] = b["AllPlat"][0]["plat"]; });
         damaged = Replaced(damaged, b, [&](Json& row) { row["parentPlatInstanceID"] = a["AllPlat"][0]["plat"]; });
         damaged = Replaced(damaged, c, [&](Json& row) { row["parentPlatInstanceID"] = c["AllPlat"][0]["plat"]; });
         return Joined(damaged);
     }},
};

/// The shipped game: a visit saves the room, the save is damaged, and the room is entered again.
class DamagedSavePlayTest : public PlayTest, public testing::WithParamInterface<Damage> {
protected:
    DamagedSavePlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~DamagedSavePlayTest() override { engine.reset(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }

    /// How many units of each template a room file's readable lines hold, of the templates in `known`; characters
    /// are left out, since the character file places them.
    static std::map<std::int64_t, int> Readable(const std::string& text, const std::set<std::int64_t>& known) {
        std::map<std::int64_t, int> count;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            try {
                const std::optional<Morvel::SceneData> row = Morvel::SceneData::Parse(line);
                if (row && known.contains(row->assetID) && !AssetId::IsCharacter(row->assetID)) ++count[row->assetID];
            } catch (const std::exception&) {
            }
        }
        return count;
    }

    /// How many units of each template stand in the room.
    static std::map<std::int64_t, int> InTheRoom() {
        std::map<std::int64_t, int> count;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            if (unit && unit->Entity().IsWithin(GameObjectRoot::RootScene())) ++count[unit->assetId];
        }
        return count;
    }

    static void ExpectInTheRoom(const std::map<std::int64_t, int>& readable) {
        const std::map<std::int64_t, int> built = InTheRoom();
        for (const auto& [assetId, count] : readable) {
            const auto found = built.find(assetId);
            EXPECT_GE(found == built.end() ? 0 : found->second, count) << "template " << assetId;
        }
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_P(DamagedSavePlayTest, TheRoomOpensWithEverythingThatWasReadable) {
    Boot();
    Play(std::string("start\nenter ") + kRoom + "\nleave\n");
    const Lines saved = files::ReadLines(RoomFile());
    std::set<std::int64_t> known;
    for (const std::string& line : saved) known.insert(Morvel::SceneData::Parse(line)->assetID);

    const std::string damaged = GetParam().apply(saved);
    files::Replace(RoomFile(), damaged);
    const std::map<std::int64_t, int> readable = Readable(damaged, known);
    Play(std::string("enter ") + kRoom + "\n");
    ExpectInTheRoom(readable);

    // The next save holds what was built, and reads whole.
    Play(std::string("leave\nenter ") + kRoom + "\n");
    ExpectInTheRoom(readable);
    for (const std::string& line : files::ReadLines(RoomFile())) EXPECT_NO_THROW(Morvel::SceneData::Parse(line));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSavePlayTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
