/*
 * Runs the loading screen and the device, network and version modules with small hand-made
 * elements in place of the full start. SetUp writes a bare game scene and a short element list,
 * then calls Start. A test may replace those files through UseElements and AddElement before it
 * launches, and then steps frames and reads the state, the screen and the log. SlowOwner leaves
 * the end of its loading to the test, while QuickOwner ends by itself, so a test can halt the
 * sequence at a chosen element.
 */
#include "core/device/DeviceManager.h"
#include "core/device/NetworkManager.h"
#include "core/device/VersionManager.h"
#include "core/loading/ModuleElementRegister.h"
#include "core/utility/MathHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

/// Stays loading until the test ends it.
class SlowOwner : public LoadingOwner<> {
    // Overridden to do nothing, so the element stays in progress until a test calls EndLoading on
    // it.
    void OnLoad() override {}
};

class QuickOwner : public LoadingOwner<> {};
// Serves as a persistent singleton in the scene test, and as a plain owner of routines and
// children in the module test.
class Lighthouse : public SingletonPersistant<Lighthouse> {};

// A module whose name decides its fate, so one class covers success, failure and being ignored.
class Plug : public ModuleElement {
public:
    bool IgnoreLoading() const { return Name() == "Ignored"; }
    void Load() override { StartRoutine(LoadSlowly()); }

private:
    Routine LoadSlowly() {
        // The result arrives a frame after Load, so the loader has to wait for it and cannot read
        // the state straight away.
        co_await NextFrame();
        loadingState = Name().starts_with("Bad") ? LoadingState::Failed : LoadingState::Loaded;
    }
};

class PlugRegister : public ModuleElementRegister<Plug> {};

class StartUpTest : public GameTest {
protected:
    // The YAML written by these tests refers to the classes by name, so the names have to be
    // registered.
    void RegisterTypes(TypeRegistry& types) override {
        types.Add<SlowOwner>();
        types.Add<QuickOwner>();
        types.Add<Lighthouse>();
        types.Add<Plug>();
        types.Add<PlugRegister>();
    }

    void SetUp() override {
        // The files are written before Start, so the first session already finds the bare scene
        // and the short list.
        AddFile("scenes/GameScene.yaml", "children: [{name: Farm}]");
        UseElements("loading/application, loading/device, loading/network, loading/version, loading/scene_loader");
        Start();
    }

    // The same file name replaces the earlier list, while another name adds a second register
    // beside it. Doubled braces are literal ones in fmt, so "Low, Second" gives {type:
    // LoadingElementRegister, elementsToLoad: [Low, Second]}.
    void UseElements(std::string_view list, const std::string& file = "elements") {
        AddFile("assets/loading/" + file + ".yaml",
                fmt::format("{{type: LoadingElementRegister, elementsToLoad: [{}]}}", list));
    }

    // For Low this writes components: [LoadingElement: {m_priority: 10}, QuickOwner]. The owner is
    // placed after the LoadingElement as a component of the same object.
    void AddElement(const std::string& name, std::string_view fields, std::string_view owner) {
        AddFile("templates/" + name + ".yaml", fmt::format("components: [LoadingElement: {{{}}}, {}]", fields, owner));
    }
};

// The two registers are merged and sorted from high to low: Top 50, Second 30, Third 20, Low 10.
TEST_F(StartUpTest, ElementsOfAllRegistersLoadOneAtATimeByPriority) {
    AddElement("Low", "m_priority: 10", "QuickOwner");
    AddElement("Top", "m_priority: 50", "QuickOwner");
    AddElement("Second", "m_priority: 30", "SlowOwner");
    AddElement("Third", "m_priority: 20, m_loadingText: Milking", "SlowOwner");
    UseElements("Low, Second");
    UseElements("Third, Top", "more");
    Launch();
    Step(3);
    const Ref<LoadingManager> manager = Find<LoadingManager>();
    // Top has ended and Second is under way, so the element in progress is counted as well.
    ASSERT_EQ(manager->loadedElements.size(), 2u);
    EXPECT_EQ(Find<Text>("Caption")->GetText(), "Loading Second...");
    EXPECT_EQ(Find<Text>("VersionLabel")->GetText(), "v" + Content::Get().Project().version + "  #107");

    const Ref<LoadingElement> second = Find<LoadingElement>("Second");
    second->SetProgress(0.5f);
    // One of four elements is done and the second is half way: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(Find<Image>("Fill")->fillAmount, 0.375f);
    // Progress of one element is capped at 1, which gives (1 + 1) / 4 = 0.5 rather than 0.675.
    second->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(manager->progress, 0.5f);
    second->EndLoading(true);
    EXPECT_EQ(Find<Text>("Caption")->GetText(), "Milking...");

    // No frame is stepped after this call. Low starts and ends within it, and that completes the
    // loading.
    Find<LoadingElement>("Third")->EndLoading(true);
    EXPECT_EQ(*LoadingManager::state, LoadingState::Loaded);
    EXPECT_FLOAT_EQ(manager->progress, 1);
}

TEST_F(StartUpTest, AnOptionalFailureWarnsAndARequiredOneStopsBehindItsPopup) {
    AddElement("Extra", "m_priority: 30, m_loadingType: Optional", "SlowOwner");
    AddElement("Vital", "m_priority: 20", "SlowOwner");
    UseElements("Extra, Vital, loading/scene_loader");
    Launch();
    Step();
    // The reason is blank, so the warning names the module instead.
    Find<LoadingElement>("Extra")->EndLoading(false, " ");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "<b>[LOADING]:</b> Module Extra failed to load"), 1);
    EXPECT_FALSE(FindObject("FailPopup").IsActive());
    // The flag is set even by an optional failure, although loading carries on to Vital.
    EXPECT_TRUE(*LoadingManager::hadError);

    Find<LoadingElement>("Vital")->EndLoading(false, "No hay.");
    // Gives the scene loader, listed last, time to run if the failure had not stopped the
    // sequence. The active scene checked below shows that it had.
    StepSeconds(3);
    EXPECT_EQ(TakeErrors("<b>[LOADING]:</b> No hay."), 1);
    EXPECT_TRUE(FindObject("FailPopup").IsActiveInHierarchy());
    EXPECT_EQ(Find<Text>("FailText")->GetText(), "No hay.");
    EXPECT_EQ(*LoadingManager::state, LoadingState::Failed);
    EXPECT_EQ(World::Get().ActiveSceneName(), "LoadingScene");
}

TEST_F(StartUpTest, AMissingAssetFailsTheApplicationAndNothingIsSaved) {
    const std::pair<const char*, const char*> cases[] = {
        {"m_gameAssets: settings/registry, m_gameDatas: settings/save", "Missing config file"},
        {"m_gameConfig: settings/config, m_gameAssets: settings/registry", "Missing datas file"},
        {"m_gameConfig: settings/config, m_gameDatas: settings/save", "Missing assets file"},
    };
    for (const auto& [fields, message] : cases) {
        // Replaces the shipped application element with one that lacks one of its three assets, a
        // different one in each case.
        AddElement("loading/application", "m_priority: 999", fmt::format("ApplicationManager: {{{}}}", fields));
        Launch();
        StepSeconds(3);
        // Restarting before the checks means that the quit of the failed run is covered when the
        // save file is looked for.
        Restart();
        EXPECT_EQ(TakeErrors(message), 1) << message;
        EXPECT_FALSE(exists(SavePath()));
    }
}

TEST_F(StartUpTest, ARunThatBeginsInAnotherSceneLoadsFirstAndComesBack) {
    // This replaces the whole project file, so the other scenes and the layers have to be listed
    // again beside Barn.
    AddFile("project.yaml",
            "{version: 1.0.0, scenes: [LoadingScene, GameScene, Barn], layers: {Ground: 3, UI: 5, Entity: 6}}");
    AddFile("scenes/Barn.yaml", "children: [{name: Light, components: [Lighthouse]}]");
    Launch("Barn");
    // The run was asked to begin in Barn, but its objects do not exist yet because loading goes
    // first.
    EXPECT_FALSE(Lighthouse::Instance());
    ASSERT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
    EXPECT_EQ(World::Get().ActiveSceneName(), "Barn");
    EXPECT_FALSE(World::Get().Find("SceneLoader"));

    const Ref<Lighthouse> first = Lighthouse::Instance();
    // The reloaded scene brings a second Lighthouse. The first one has outlived the change of
    // scene, and the newcomer has to go.
    World::Get().LoadScene("Barn");
    Step(3);
    EXPECT_THAT(World::Get().FindAll<Lighthouse>(), ElementsAre(first));
}

TEST_F(StartUpTest, PauseFocusAndQuitSaveOnlyOnceTheLoadingScreenIsGone) {
    int saves = 0;
    GameDatas::onAfterSave.AddStatic([&] { ++saves; });
    Launch();
    ASSERT_TRUE(StepUntil([] { return *LoadingManager::state == LoadingState::Loaded; }));
    // With game time stopped, the loading screen can only go away if it runs on real time.
    Time::SetScale(0);
    StepSeconds(1.4);
    // Loading is done but the screen is still up at 1.4 s, so losing focus saves nothing. By 1.6 s
    // it is gone.
    m_engine->SetFocused(false);
    EXPECT_EQ(saves, 0);

    StepSeconds(0.2);
    EXPECT_FALSE(Find<LoadingManager>());
    m_engine->SetFocused(true);
    m_engine->SetPaused(true);
    m_engine->SetPaused(false);
    Stop();
    // One save each for regaining focus, pausing, resuming and quitting.
    EXPECT_EQ(saves, 4);
}

TEST_F(StartUpTest, ModulesThatFailAreDestroyedAndNamed) {
    for (const std::string name : {"Good", "Bad1", "Ignored", "Bad2"})
        AddFile("templates/" + name + ".yaml", "components: [Plug]");
    AddFile("assets/plugs.yaml", "{type: PlugRegister, elementsToLoad: [Bad1, Good, Ignored, Bad2]}");
    const Ref<Lighthouse> manager = Spawn<Lighthouse>("components: [Lighthouse]");
    std::vector<std::string> loaded;
    const Callback<Ref<Plug>> onLoaded(manager, [&](Ref<Plug> plug) { loaded.push_back(plug->Name()); });
    ModuleFailures failures;
    manager->StartRoutine(LoadModules<Plug>(*manager, onLoaded, failures));
    Step(10);
    // Ignored shows up neither here nor among the failures, and the single child left under the
    // manager is Good.
    EXPECT_THAT(loaded, ElementsAre("Good"));
    EXPECT_EQ(failures.Message(), "Failed to load modules:\nBad1\nBad2");
    EXPECT_EQ(manager->GetTransform().ChildCount(), 1);
}

TEST_F(StartUpTest, TheNetworkAnnouncesItsFirstFindingAndThenOnlyChanges) {
    std::vector<bool> announced;
    NetworkManager::onConnectionChanged.AddStatic([&](bool isConnected) { announced.push_back(isConnected); });
    Device::Get().pretendsToBeOnline = false;
    Boot();
    Device::Get().pretendsToBeOnline = true;
    // Long enough for the network to be checked again. The list holds one entry for each finding
    // that differs from the one before.
    StepSeconds(12);
    EXPECT_THAT(announced, ElementsAre(false, true));

    // The new setting has to be in place before the launch that it is meant to stop.
    Restart();
    EditSettings([](GameConfig& config) { config.app.requireInternetToLaunch = true; });
    Device::Get().pretendsToBeOnline = false;
    Launch();
    StepSeconds(1);
    EXPECT_EQ(TakeErrors("Failed to connect to internet."), 1);
}

TEST_F(StartUpTest, TheSavedVersionTellsAFirstLaunchFromAnUpdate) {
    const std::string running = Content::Get().Project().version;
    // Each row holds the saved version, then whether it counts as a first launch and as an update.
    // The running version with ".0" added is a different version and so an update, while "beta" is
    // no version number and counts as a first launch.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"", true, false}, {running, false, false}, {running + ".0", false, true}, {"beta", true, false}};
    int session = 0;
    for (const auto& [saved, isFirst, isUpdate] : cases) {
        EditSave([version = saved](GameDatas& datas) { datas.appVersion = version; });
        Reboot();
        EXPECT_EQ(VersionManager::isFirstLaunch(), isFirst) << saved;
        EXPECT_EQ(VersionManager::appWasUpdated(), isUpdate) << saved;
        EXPECT_EQ(Datas().firstLaunchVersion, running);
        // The edits touch only appVersion, so the count goes on through all the reboots: 1, 2, 3,
        // 4.
        EXPECT_EQ(Datas().sessionCount, ++session);
    }
}

TEST_F(StartUpTest, TheSettingsAndTheDeviceShapeTheRun) {
    EditSettings([](GameConfig& config) {
        config.app.targetFramerate = 25;
        config.app.targetPhysicsFramerate = 50;
    });
    Device::Get().systemLanguage = "French";
    Boot();
    // 50 physics steps a second make 1 / 50 = 0.02 s each.
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), 0.02f);
    EXPECT_NEAR(DeviceManager::FPS(), 25, 0.1);
    EXPECT_EQ(DeviceManager::FramerateTier(), DeviceManager::FPSTier::Medium);
    // French writes a decimal comma, and three digits of 1.234 thousand leave 1,23.
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(int64_t(1234), 3, 3), "1,23K");
}

} // namespace
} // namespace Zorvik
