// A room's save, failed or cut off at every one of its disk operations, and so is the recovery after it: the next
// start finds the whole old save or the whole new one.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/playtest/Player.h"
#include "engine/os/FileSystem.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/core/Game.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/SceneData.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/SceneManager.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Morvel::SceneHelper;

/// Thrown where the power goes. No `std::exception`, so that nothing in the game takes it for a failure it can go
/// on from: it unwinds to the test as the end of the run would.
struct PowerCut {};

enum class Fault {
    kNone,
    kOnce,        ///< The Nth operation fails, and the rest succeed.
    kFromThenOn,  ///< The Nth and every later one fail: the disk is full or gone.
    kStopDead,    ///< The run ends at the Nth: a write there is torn, and nothing after it reaches the disk.
};

/// The disk, counting its operations in the save folder; elsewhere it is the plain disk.
class CountingDisk final : public FileSystem {
public:
    CountingDisk(std::string folder, Fault fault = Fault::kNone, int at = -1)
        : folder_(std::move(folder)), fault_(fault), at_(at) {}

    int count = 0;

    bool IsFile(const std::string& path) override { return Step(path), FileSystem::IsFile(path); }
    bool IsFolder(const std::string& path) override { return Step(path), FileSystem::IsFolder(path); }
    std::string Read(const std::string& path) override { return Step(path), FileSystem::Read(path); }
    std::vector<std::string> List(const std::string& folder) override { return Step(folder), FileSystem::List(folder); }
    void Write(const std::string& path, std::string_view bytes) override {
        if (Counts(path) && fault_ == Fault::kStopDead && count == at_) {
            FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        }
        Step(path);
        FileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step(from);
        FileSystem::Rename(from, to);
    }
    void MakeFolder(const std::string& path) override {
        Step(path);
        FileSystem::MakeFolder(path);
    }
    void Delete(const std::string& path) override {
        Step(path);
        FileSystem::Delete(path);
    }

private:
    bool Counts(const std::string& path) const { return path.starts_with(folder_); }

    void Step(const std::string& path) {
        if (!Counts(path)) return;
        const int n = count++;
        switch (fault_) {
            case Fault::kNone: return;
            case Fault::kOnce:
                if (n == at_) throw std::runtime_error("the disk failed once");
                return;
            case Fault::kFromThenOn:
                if (n >= at_) throw std::runtime_error("the disk has failed");
                return;
            case Fault::kStopDead:
                if (n >= at_) throw PowerCut{};
                return;
        }
    }

    std::string folder_;
    Fault fault_;
    int at_;
};

/// Every file below a folder, hidden subfolders included, by its path within it.
using Folder = std::map<std::string, std::string>;

Folder Snapshot(const std::string& folder) {
    Folder files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

void PutBack(const std::string& folder, const Folder& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        fs::create_directories(fs::path(folder + '/' + name).parent_path());
        std::ofstream(folder + '/' + name, std::ios::binary) << bytes;
    }
}

std::string Describe(Fault fault, int at) {
    constexpr const char* kNames[] = {"none", "once", "from then on", "stop dead"};
    return std::string(kNames[static_cast<int>(fault)]) + " at " + std::to_string(at);
}

class SaveCrashPlayTest : public PlayTest {
protected:
    SaveCrashPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~SaveCrashPlayTest() override {
        player.reset();
        engine.reset();
    }

    void Play(const std::string& script) {
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }

    /// A move, and a change of clothes: a save that differs from the one before it in the room and the characters.
    static void ChangeTheRoom() {
        constexpr std::int64_t kDoctor = 100000, kCupBlue = 10109;
        constexpr int kRobe = 114;  ///< A place of the dress table.
        const Ref<Unit> cup = UnitManager::Inst->GetUnitByAsset(kCupBlue);
        ASSERT_TRUE(cup);
        cup->SetPosition(GameObjectRoot::RootScene().TransformPoint({4, -2, 0}));
        const Ref<Unit> doctor = UnitManager::Inst->GetUnitByAsset(kDoctor);
        ASSERT_TRUE(doctor);
        ReplacementClothingComponent& clothes = *doctor->GetComponent<ReplacementClothingComponent>();
        DressConfigComponent& table = *Game::Manager<DressConfigComponent>();
        clothes.UpdateTo(table[kRobe].Id, table.GetTextures(table[kRobe]));
    }

    /// What a start does with the save folder before anything is built from it: settles an interrupted save and
    /// reads the room's four files.
    static void Recover(const std::string& room) {
        files::FinishReplacing(SaveFolder());
        if (!SceneHelper::HadGame(room)) return;
        for (const std::string& key :
             {room, std::string(SceneHelper::kDrawerKey), std::string(SceneHelper::kPlayerDataKey),
              std::string(SceneHelper::kHumanDataKey)}) {
            if (files::Exists(SceneHelper::GetDataPath(key))) files::ReadLines(SceneHelper::GetDataPath(key));
        }
    }

    /// Runs `call` on a disk with that fault. False when it failed as a disk does; a cut of the power ends it
    /// silently, and anything else fails the test.
    bool RunOnDisk(Fault fault, int at, const std::function<void()>& call, int* operations = nullptr) {
        const auto disk = std::make_shared<CountingDisk>(SaveFolder(), fault, at);
        files::SetFileSystem(disk);
        bool done = false;
        try {
            call();
            done = true;
        } catch (const std::exception&) {
        } catch (const PowerCut&) {
        }
        files::SetFileSystem(std::make_shared<FileSystem>());
        if (operations) *operations = disk->count;
        return done;
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
    std::unique_ptr<Player> player;
    std::ostringstream out;
};

TEST_F(SaveCrashPlayTest, LeavingARoomKeepsTheWholeOldSaveOrTheWholeNewOneWhereverTheDiskFailsOrThePowerGoes) {
    Boot();
    Play("start\nenter home\nleave\nenter home\n");
    ChangeTheRoom();
    const std::string folder = SaveFolder();
    const Folder old = Snapshot(folder);
    ASSERT_TRUE(old.contains("home.txt"));

    // The real leaving, on a disk that counts.
    int operations = 0;
    const bool left = RunOnDisk(
        Fault::kNone, -1, [&] { Play("leave\n"); }, &operations);
    ASSERT_TRUE(left);
    const Folder saved = Snapshot(folder);
    ASSERT_NE(saved.at("humanData.txt"), old.at("humanData.txt")) << "the new clothes are saved";
    ASSERT_EQ(saved.size(), old.size());
    ASSERT_GT(operations, 4);

    // The same save again, from the texts that the leaving wrote: the room was taken down as it was saved.
    const auto lines = [&](const std::string& key) { return saved.at(key + ".txt"); };
    std::vector<PlayerItem> characters;
    for (const std::string& line : files::ReadLines(folder + "/humanData.txt")) {
        characters.push_back(*PlayerItem::Parse(line));
    }
    const auto save = [&] {
        SceneHelper::SaveData("home", lines("home"), characters, lines(SceneHelper::kDrawerKey),
                              lines(SceneHelper::kPlayerDataKey));
    };
    PutBack(folder, old);
    int again = 0;
    ASSERT_TRUE(RunOnDisk(Fault::kNone, -1, save, &again));
    ASSERT_EQ(Snapshot(folder), saved);
    ASSERT_EQ(again, operations) << "the leaving did no more on the disk than save";

    const auto wholeOldOrNew = [&](const std::string& what) {
        const Folder found = Snapshot(folder);
        EXPECT_TRUE(found == old || found == saved) << what << ": " << found.size() << " files";
        return found;
    };

    // Whatever state a save leaves behind, a start recovers from it; and so it does from a recovery cut short.
    std::set<Folder> interrupted;
    int recoveries = 0, recoveryOperations = 0;
    for (const Fault fault : {Fault::kOnce, Fault::kFromThenOn, Fault::kStopDead}) {
        for (int at = 0; at < operations; ++at) {
            PutBack(folder, old);
            const bool done = RunOnDisk(fault, at, save);
            interrupted.insert(Snapshot(folder));
            ASSERT_TRUE(RunOnDisk(Fault::kNone, -1, [] { Recover("home"); })) << Describe(fault, at);
            const Folder found = wholeOldOrNew("save, " + Describe(fault, at));
            if (done) {
                EXPECT_EQ(found, saved) << "a save that went through is there: " << Describe(fault, at);
            }
        }
    }
    for (const Folder& state : interrupted) {
        PutBack(folder, state);
        int steps = 0;
        ASSERT_TRUE(RunOnDisk(
            Fault::kNone, -1, [] { Recover("home"); }, &steps));
        const Folder settled = Snapshot(folder);
        for (const Fault fault : {Fault::kOnce, Fault::kFromThenOn, Fault::kStopDead}) {
            for (int at = 0; at < steps; ++at) {
                PutBack(folder, state);
                RunOnDisk(fault, at, [] { Recover("home"); });
                ASSERT_TRUE(RunOnDisk(Fault::kNone, -1, [] { Recover("home"); })) << Describe(fault, at);
                EXPECT_EQ(Snapshot(folder), settled) << "recovery, " << Describe(fault, at);
                ++recoveries;
            }
        }
        recoveryOperations = std::max(recoveryOperations, steps);
    }
    RecordProperty("save_operations", operations);
    RecordProperty("interrupted_states", static_cast<int>(interrupted.size()));
    RecordProperty("recoveries", recoveries);
    std::cout << "a save takes " << operations << " operations; " << interrupted.size()
              << " states are left by its faults; recovery takes up to " << recoveryOperations << ", faulted "
              << recoveries << " times\n";

    // Through the frame loop: a full disk on leaving, and then on entering, reach the log and no further.
    PutBack(folder, old);
    Play("enter home\n");
    ChangeTheRoom();
    RunOnDisk(Fault::kFromThenOn, 0, [&] { Play("leave\n"); });
    EXPECT_EQ(Snapshot(folder), old);
    RunOnDisk(Fault::kFromThenOn, 0, [&] {
        LoadScene::Inst().Run("home");
        RunSeconds(5);
    });
    EXPECT_FALSE(SceneManager::Inst->isVisiting) << "the room was given up, and the map is back";
    Play("enter home\nleave\n");
    EXPECT_TRUE(TakeUncaught().empty());
}

}  // namespace
}  // namespace rt
