/*
 * Runs the update of asset bundles at start-up against a small local server and checks what is
 * fetched, kept, deleted or refused. The fixture installs a "plain" cake bundle with a matching
 * version list and points the game at the server. Tests then publish another list or bundle, or
 * put files into the download folder, before calling StartUp. Since a bundle's text names its
 * flavour, loading it tells which copy won.
 */
#include <gmock/gmock.h>

#include "engine/assets/TextAsset.h"
#include "engine/os/Md5.h"
#include "framework/assets/BundleDownloaderComponent.h"
#include "framework/core/GlobalConfigComponent.h"
#include "support/BundleTest.h"
#include "support/FailingDisk.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Manner = LoopbackServer::Manner;

const std::string kList = "/Android/ShippedData/Version.txt";
const std::string kCake = "/Android/ShippedData/cake.vbundle";

/// The game is installed with one bundle, whose text says "plain".
class BundleUpdateTest : public BundleTest {
protected:
    // The server is a member and therefore already exists when its address is taken here.
    BundleUpdateTest() {
        Install("cake.vbundle", Cake("plain"));
        Install("Version.txt", ListOf(Cake("plain")));
        GlobalConfigComponent::OverrideServerUrl(server.Url());
        GlobalConfigComponent::Inst().isNetworking = true;
    }

    static std::string Cake(const std::string& flavour) { return TextBundle({{"cake", flavour}}); }

    // The digest and size are taken from the given bytes, so the list matches a served bundle only
    // if both come from the same content. A key that differs from the file name makes a list that
    // must be refused.
    static std::string ListOf(const std::string& bytes, const std::string& key = "cake.vbundle",
                              const std::string& file = "cake.vbundle") {
        Json list;
        list["FileInfoDict"][key] = {{"File", file}, {"MD5", Md5(bytes)}, {"Size", bytes.size()}};
        return list.dump();
    }

    // List and bundle are replaced together. To get a mismatch, a test calls this first and then
    // serves something else under one of the two paths.
    void Publish(const std::string& flavour) {
        server.Serve(kList, ListOf(Cake(flavour)));
        server.Serve(kCake, Cake(flavour));
    }

    void PutDownloaded(const std::string& name, const std::string& bytes) {
        files::MakeFolder(hot);
        files::Replace(hot + name, bytes);
    }

    std::string LoadedFlavour() { return Await(BundleHelper::LoadAsset<TextAsset>("cake"))->text; }
    std::string FailureOfStartUp() {
        return FailureOf([&] { StartUp(); });
    }

    LoopbackServer server;
    const std::string hot = BundleHelper::HotUpdateFolder();
};

TEST_F(BundleUpdateTest, FetchesNoBundleWhenNothingChanged) {
    Publish("plain");
    StartUp();
    EXPECT_EQ(server.RequestsFor(kCake), 0);
    EXPECT_EQ(LoadedFlavour(), "plain");
}

TEST_F(BundleUpdateTest, FetchesAChangedBundleOnceAndPrefersIt) {
    Publish("lemon");
    StartUp();
    EXPECT_EQ(Game::Manager<BundleDownloaderComponent>()->Progress(), 100);
    // The second start finds the downloaded copy matching the list, so the count of requests stays
    // at 1.
    StartUp();
    EXPECT_EQ(server.RequestsFor(kCake), 1);
    EXPECT_EQ(LoadedFlavour(), "lemon");
}

TEST_F(BundleUpdateTest, FetchesABundleThatTheGameWasNotShippedWith) {
    const std::string pie = TextBundle({{"pie", "apple"}});
    Json list = Json::parse(ListOf(Cake("plain")));
    list["FileInfoDict"]["pie.vbundle"] = {{"File", "pie.vbundle"}, {"MD5", Md5(pie)}, {"Size", pie.size()}};
    server.Serve(kList, list.dump());
    server.Serve("/Android/ShippedData/pie.vbundle", pie);
    StartUp();
    // The cake is listed with the digest it was installed with, so only the pie has to be fetched.
    EXPECT_EQ(server.RequestsFor(kCake), 0);
    EXPECT_EQ(Await(BundleHelper::LoadAsset<TextAsset>("pie"))->text, "apple");
}

TEST_F(BundleUpdateTest, DeletesStaleDownloadsOnlyAndOnlyWithNetworking) {
    Publish("plain");
    PutDownloaded("stale.vbundle", "old");
    PutDownloaded("Version.txt", "{}");
    const std::vector<std::string> installed = files::List(files::PackagedDataFolder());

    // Without networking there is no list to judge by, so the list is not requested and even a
    // stale download must stay.
    GlobalConfigComponent::Inst().isNetworking = false;
    StartUp();
    EXPECT_EQ(server.RequestsFor(kList), 0);
    EXPECT_TRUE(files::Exists(hot + "stale.vbundle"));

    GlobalConfigComponent::Inst().isNetworking = true;
    StartUp();
    // The stale bundle is gone because the list does not name it. The cake is not here either, as
    // the installed copy is already the right one.
    EXPECT_THAT(files::List(hot), ElementsAre("Version.txt"));
    EXPECT_EQ(files::List(files::PackagedDataFolder()), installed);
}

TEST_F(BundleUpdateTest, ABadDownloadIsTriedThriceAndHarmsNothing) {
    std::string tampered = Cake("lemon");
    // One flipped bit leaves the length as listed, so only the digest can tell the difference.
    tampered[50] ^= 1;
    // The failing disk comes last because nothing in the loop puts the former file system back.
    const std::pair<std::string, std::function<void()>> mishaps[] = {
        {"status 404", [&] { server.Remove(kCake); }},
        {"GET ", [&] { server.Serve(kCake, Cake("lemon"), Manner::kCutOff); }},
        {"bytes arrived", [&] { server.Serve(kCake, "short"); }},
        {"digest", [&] { server.Serve(kCake, tampered); }},
        {"the disk has failed", [&] { files::SetFileSystem(std::make_shared<FailingDisk>(0)); }},
    };
    // Cherry matches neither the installed nor the published cake. A download is therefore needed
    // each time, and any overwriting of the old file would show.
    PutDownloaded("cake.vbundle", Cake("cherry"));
    for (const auto& [cause, arrange] : mishaps) {
        SCOPED_TRACE(cause);
        logLines.clear();
        // Publishing first undoes what the previous case did to the server, and the cleared log
        // makes the three errors below belong to this case alone.
        Publish("lemon");
        arrange();
        EXPECT_THAT(FailureOfStartUp(), HasSubstr(cause));
        EXPECT_EQ(CountLogged(log::Level::kError, "download bundle error: cake.vbundle\n"), 3);
        EXPECT_EQ(files::Read(hot + "cake.vbundle"), Cake("cherry"));
    }
}

TEST_F(BundleUpdateTest, ASecondTryMaySucceed) {
    Publish("lemon");
    server.Remove(kCake);
    const Task<> update = BundleHelper::DownloadBundle();
    // Waits for exactly one failed try, so that the bundle is back on the server before the tries
    // run out.
    RunUntil([&] { return CountLogged(log::Level::kError, "download bundle error") == 1; });
    Publish("lemon");
    Await(update);
    EXPECT_EQ(LoadedFlavour(), "lemon");
}

TEST_F(BundleUpdateTest, RefusesABadListBeforeDeletingAnything) {
    // These are no JSON, JSON of the wrong type, a missing dictionary, a null one, and an entry
    // whose key and file name disagree.
    std::vector<std::string> lists = {"<html>", "[]", "{}", R"({"FileInfoDict": null})", ListOf("x", "a", "b")};
    // A name becomes a path below the download folder, so empty names, dots and names with either
    // kind of slash must all be refused.
    for (const std::string name : {"", ".", "..", "../evil", "/tmp/evil", "a/b", "a\\b"})
        lists.push_back(ListOf("x", name, name));
    // None of the lists names this file, so it would be deleted as stale if the clean-up ran
    // before the list was checked.
    PutDownloaded("kept.vbundle", "good");
    for (const std::string& list : lists) {
        server.Serve(kList, list);
        EXPECT_THAT(FailureOfStartUp(), StartsWith("version list refused")) << list;
        EXPECT_THAT(files::List(hot), ElementsAre("kept.vbundle")) << list;
    }
}

TEST_F(BundleUpdateTest, GivesUpOnAServerThatNeverAnswers) {
    PutDownloaded("kept.vbundle", "good");
    server.Serve(kList, "", Manner::kNeverAnswer);
    // The short limit keeps the test from waiting long for an answer that never comes.
    http::SetTimeLimit(100ms);
    EXPECT_THAT(FailureOfStartUp(), HasSubstr("does not answer"));
    EXPECT_EQ(files::Read(hot + "kept.vbundle"), "good");
}

}  // namespace
}  // namespace rt
