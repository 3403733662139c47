/*
 * Boots the engine, presses the title's Play button and checks what start-up leaves behind:
 * managers, saved settings, log lines and the view on show. Start-up goes on after the press, so a
 * test lets time pass with RunUntil or RunSeconds before it looks. Whatever start-up is to meet,
 * such as a damaged bundle or a silent server, is put in place before the boot. The last two tests
 * check a loading view and the panel registry on their own objects.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/os/Files.h"
#include "engine/os/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/Game.h"
#include "framework/core/GlobalConfigComponent.h"
#include "framework/core/Init.h"
#include "framework/core/InitSceneStart.h"
#include "framework/fx/EffectsManager.h"
#include "framework/ui/LoadingComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/UIComponent.h"
#include "play/PlayTest.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

class StartUpTest : public PlayTest {
protected:
    // Reads the debug log, so it tells one run from two, but it needs a boot that logs: a boot
    // with empty options leaves the log empty.
    int Completions() const { return CountLogged(log::Level::kDebug, "Start-up is complete"); }

    // Waits for the first completion in the log. After an earlier one the condition already holds,
    // so this can't be used to wait for a second.
    void PlayThroughStartUp() {
        Tap("Play");
        RunUntil([&] { return Completions() > 0; });
    }

    // Puts plain text under the configuration bundle's name in the hot-update folder. Call it
    // before Play is tapped, or start-up may already have read the bundle.
    static void DamageTheConfiguration() {
        files::MakeFolder(BundleHelper::HotUpdateFolder());
        files::Replace(BundleHelper::HotUpdateFolder() + "config.vbundle", "not a bundle");
    }
};

TEST_F(StartUpTest, PlayRunsStartUpOnceHoweverOftenItIsPressed) {
    // Starts from 2 so that the 0 read below must have been written by the game; the default of -1
    // there would give away a missing key.
    prefs::SetInt(kMainSceneIndexKey, 2);
    BootToTitle();
    // PlayThroughStartUp taps again, so Play is pressed twice before start-up completes.
    Tap("Play");
    PlayThroughStartUp();
    EXPECT_FALSE(IsShown("LoadGame"));
    EXPECT_EQ(prefs::GetInt(kMainSceneIndexKey, -1), 0);
    EXPECT_TRUE(Game::Manager<ConfigComponent>()->GetCategory<UnitConfig>());
    EXPECT_TRUE(EffectsManager::Inst) << "the effects are loaded";
    EXPECT_THAT(Game::Manager<ResourcesComponent>()->DebugString(), testing::HasSubstr("config.vbundle:1"));

    LoadiongUI::TT->SetLoginTrue();
    Tap("Play");
    RunSeconds(1);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(Game::Scene().GetComponents<ResourcesComponent>().size(), 1u);
    EXPECT_FALSE(IsShown("LoadGame"));
    // Two bools that differ mean exactly one view is up; both or neither fails.
    EXPECT_NE(IsShown("UIGame"), IsShown("rootMainScene")) << "the player must see the title or the map";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(StartUpTest, ASecondQuickPlayShowsTheMapWhileStartUpGoesOn) {
    const std::string list = "/Android/ShippedData/Version.txt";
    LoopbackServer server;
    // With no answer start-up can't finish, so the zero completions below don't depend on timing.
    server.Serve(list, "", LoopbackServer::Manner::kNeverAnswer);
    BootToTitle({.debug = true, .server = server.Url()});
    Tap("Play");
    Tap("Play");
    RunSeconds(0.5f);
    EXPECT_EQ(server.RequestsFor(list), 1);
    EXPECT_EQ(Completions(), 0);
    EXPECT_FALSE(IsShown("UIGame"));
    EXPECT_FALSE(IsShown("LoadGame"));
    EXPECT_TRUE(IsShown("rootMainScene"));
}

TEST_F(StartUpTest, AFailedStepIsLoggedAndLeavesTheLoadingViewUp) {
    DamageTheConfiguration();
    BootToTitle();
    Tap("Play");
    RunSeconds(1);
    EXPECT_EQ(CountLogged(log::Level::kException, "assets bundle not found: config.vbundle"), 1);
    EXPECT_TRUE(IsShown("LoadGame"));
    EXPECT_EQ(LoadiongUI::TT->LoadContent->text, "配置完成，正在处理数据，这个过程可能需要几分钟");
    EXPECT_FALSE(Game::Manager<InitSceneStart>());
}

TEST_F(StartUpTest, TheShippedGameLogsNothingAndAsksNoServer) {
    DamageTheConfiguration();
    BootToTitle({});
    Tap("Play");
    RunSeconds(1);
    // The same damage is logged as an exception in the test above, so there is something to log
    // here and it stays out.
    EXPECT_TRUE(logLines.empty());
    EXPECT_FALSE(GlobalConfigComponent::Inst().isNetworking);
}

TEST_F(StartUpTest, OverridesReachTheSettingsAndAnUnknownMapMeansTheWholeOne) {
    for (const auto& [map, expected] : {std::pair{3, "3"}, {1, "1"}, {4, "0"}, {-1, "0"}}) {
        RestartEngine();
        Boot({.server = "http://127.0.0.1:1/", .map = map});
        EXPECT_EQ(Init::Inst->gameConfigData, expected);
        EXPECT_TRUE(Init::Inst->isNetworking);
        EXPECT_EQ(GlobalConfigComponent::Inst().GlobalProto.GetUrl(), "http://127.0.0.1:1/Android/");
    }
}

TEST_F(StartUpTest, TheRoomLoadingViewShowsProgressForAsLongAsItLives) {
    Boot();
    Object& view =
        Instantiate(*resources::Load<Object>("KV")->GetComponent<NamedReferences>()->Get<Object>("UILoading"));
    const Ref<LoadingComponent> loading = view.GetComponent<LoadingComponent>();
    const ProgressSink report = loading->GetPgoress();
    report(0.999f);
    // 99.9 is cut down to 99, not rounded up to 100.
    EXPECT_EQ(loading->textProgress->text, "99%");
    DestroyNow(view);
    // The sink is a copy that outlives the view, so a late report must do no harm.
    EXPECT_NO_THROW(report(1));
}

TEST_F(StartUpTest, PanelsAreRegisteredOnceAndRemovedWithTheirParts) {
    BootToTitle();
    PlayThroughStartUp();
    const Ref<UIComponent> panels = Game::Manager<UIComponent>();
    const Ref<Object> object = Object::Create("panel");
    Object::Create("part", object);
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    UI& panel = object->AddComponent<UI>();
    panel.Name = "Shop";

    panels->Add(panel);
    EXPECT_EQ(canvas->camera->Entity().Name(), "UICamera");
    EXPECT_THROW(panels->Add(panel), std::runtime_error);
    const Ref<UI> part = panels->Get("Shop")->Get("part");
    ASSERT_TRUE(part);
    EXPECT_EQ(panel.Get("part"), part);
    EXPECT_FALSE(panel.Get("missing"));

    panels->Remove("Shop");
    RunFrames();
    EXPECT_FALSE(panels->Get("Shop") || object || part);
}

}  // namespace
}  // namespace rt
