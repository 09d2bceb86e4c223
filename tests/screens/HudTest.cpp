/*
 * Plays the game's windows through taps, as a player would, and checks what they show, save and do
 * to time. Most tests change settings or the save first, boot with Play, then reach a button by
 * its name inside a window. The connection, opened links and vibration are read or set through the
 * Device and Haptics singletons, so no real phone or network is involved. A Reboot in the middle
 * of a test separates what was saved from what was merely held in memory.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/worlds/GameManager.h"
#include "screens/hud/GamePanel.h"
#include "screens/settings/RatingPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "services/consent/GDPRExternalModules.h"
#include "stations/electricity/Electricity.h"
#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class Hud : public WorldTest {
protected:
    // Settings and save edits that the boot has to see must be made before this call.
    void Play() {
        BootWorld();
        StepSeconds(1.5);
    }
    static UIManager& Windows() { return *UIManager::Instance(); }

    // The name is searched below the given window, so equal names in other windows do not matter.
    // It has to exist there, as the result is dereferenced unchecked.
    void TapIn(const Ref<Component>& window, std::string_view name) {
        Gestures::Tap(*window->GetObject().FindDescendant(name));
        StepSeconds(0.5);
    }

    /// What the bars show, from the top.
    std::vector<std::string> BarRows() {
        // Waiting here lets a test change a balance and read the bars straight afterwards. Hidden
        // rows are skipped, and each visible one becomes text such as "Stone 12".
        StepSeconds(1.5);
        std::vector<std::string> rows;
        for (const auto& [type, bar] : Windows().topCanvasesDictionary()) {
            const Ref<CurrencyDisplayHandler> row = bar->currencyDictionary.At(type);
            if (row->IsVisible())
                rows.push_back(EnumName(type) + " " + row->Counter()->CounterText());
        }
        return rows;
    }

    // The wait gives the game time to notice the change; a test that looked at once could still
    // see the old state.
    void SetOnline(bool isOnline) {
        Device::Get().pretendsToBeOnline = isOnline;
        StepSeconds(6);
    }
};

TEST_F(Hud, TheBarsShowTheWorldsMoneyAndTheMaterialsThatAreHeld) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 1240; });
    Play();
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 1240"));

    Datas().AddCurrency(Stone, 12);
    Datas().RemoveCurrency(MoneyWorld001, 1240);
    // The world's own money keeps its row even at 0, unlike a material: the wood below goes to 3
    // and back to 0 and must not appear.
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 0", "Stone 12"));

    Datas().AddCurrency(Wood, 3);
    Datas().RemoveCurrency(Wood, 3);
    GameManager::Instance()->GoToWorld(1, false);
    // The new world brings its own money row, while the 12 stone travel along.
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld002 0", "Stone 12"));
}

TEST_F(Hud, DebugButtonsPayOnlyWhenTheSettingsShowThem) {
    Play();
    // The button can be found and tapped although the settings do not show it, so the tap itself
    // must have no effect.
    TapIn(Find<GamePanel>(), "DebugMoney");
    EXPECT_EQ(Balance(MoneyWorld001), 0u);

    EditSettings([](GameConfig& config) { config.app.showDebugBtnInGamePanel = true; });
    Reboot();
    StepSeconds(1.5);
    for (const char* button : {"DebugMoney", "DebugWood", "DebugStone"})
        TapIn(Find<GamePanel>(), button);
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 1000", "Wood 1000", "Stone 1000"));
}

TEST_F(Hud, TheElectricityIndicatorGrowsToItsFullSizeHoweverOftenItIsTold) {
    Play();
    const SceneObject& indicator = *Find<GamePanel>()->GetObject().FindDescendant("Electricity");
    EXPECT_FALSE(indicator.IsActive());
    // The second notice arrives while the indicator is still growing. Growth must go on from there
    // to exactly 1, not end at whatever size the second notice found.
    for (int notice = 0; notice < 2; ++notice) {
        Electricity::onElectricityAvailable();
        StepSeconds(0.3);
        EXPECT_LT(indicator.GetTransform().LocalScale().x, 0.9f);
    }
    StepSeconds(1);
    EXPECT_TRUE(indicator.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(indicator.GetTransform().LocalScale().x, 1);
}

TEST_F(Hud, SettingsApplyAtOnceAndOutlastTheRun) {
    Play();
    TapIn(Find<GamePanel>(), "SettingsButton");
    const Ref<SettingsPopup> popup = Find<SettingsPopup>();
    const SceneObject& sounds = *popup->GetObject().FindDescendant("Sounds");
    const Ref<CanvasGroup> percentage = sounds.Find("Percentage")->GetComponent<CanvasGroup>();
    EXPECT_EQ(percentage->alpha, 0);

    // One tap brings the slider to half. It governs the UI and Sfx groups together and must leave
    // Music near full gain.
    Gestures::Tap(*sounds.Find("Slider"));
    EXPECT_EQ(percentage->GetComponent<Text>()->GetText(), "50%");
    EXPECT_EQ(percentage->alpha, 1);
    EXPECT_LT(AudioMixer::Get().GainOf(MixerGroup::UI), 0.6f);
    EXPECT_LT(AudioMixer::Get().GainOf(MixerGroup::Sfx), 0.6f);
    EXPECT_GT(AudioMixer::Get().GainOf(MixerGroup::Music), 0.9f);
    // The percentage is a passing hint, gone again about two seconds after the change.
    StepSeconds(2.1);
    EXPECT_EQ(percentage->alpha, 0);

    TapIn(popup, "Toggle");
    EXPECT_FALSE(Haptics::Get().isEnabled);
    TapIn(popup, "CloseButton");
    EXPECT_FALSE(Windows().HaveAnActivePopup());

    Reboot();
    EXPECT_FALSE(Haptics::Get().isEnabled);
    Windows().OpenPopup<SettingsPopup>();
    // The popup is looked up afresh, since the reference from before the reboot belongs to the
    // earlier run. The slider has to come back at half.
    EXPECT_NEAR(Find<SettingsPopup>()->GetObject().FindDescendant("Sounds")->GetComponentInChildren<Slider>()->Value(),
                0.5f, 0.01f);
}

TEST_F(Hud, OnlyAGoodRatingLeadsToTheStore) {
    EditSettings([](GameConfig& config) { config.meta.androidStoreLink = "https://example.org/store"; });
    Play();
    const Ref<RatingPopup> popup = Find<RatingPopup>();
    // Each round opens the popup again and requires that the last tap has closed it.
    const auto answer = [&](std::initializer_list<const char*> taps) {
        Windows().OpenPopup<RatingPopup>();
        StepSeconds(0.5);
        for (const char* name : taps)
            TapIn(popup, name);
        EXPECT_FALSE(Windows().HaveAnActivePopup());
    };

    // Rating with no star chosen records nothing, and neither does a star followed by closing, so
    // the value stays at -1. The popup still counts as shown.
    answer({"RateButton", "Star2", "CloseButton"});
    EXPECT_TRUE(Datas().meta.ratingPopupWasShown);
    EXPECT_EQ(Datas().meta.lastRatingValue, -1);

    // Three stars are recorded without opening a link; four is the first rating tried here that
    // leads to the store.
    answer({"Star3", "RateButton"});
    EXPECT_EQ(Datas().meta.lastRatingValue, 3);
    EXPECT_EQ(popup->rate(), 3);
    EXPECT_TRUE(Device::Get().openedLinks.empty());

    answer({"Star4", "RateButton"});
    EXPECT_THAT(Device::Get().openedLinks, ElementsAre("https://example.org/store"));
}

TEST_F(Hud, ALostConnectionHoldsTheGameOnlyWhereOneIsRequired) {
    Play();
    SetOnline(false);
    EXPECT_FALSE(Windows().HaveAnActivePopup());

    EditSettings([](GameConfig& config) { config.app.requireInternetToPlay = true; });
    Reboot();
    SetOnline(false);
    // Neither the popup's own button nor the back key may dismiss it while the connection is
    // missing, and time stays stopped.
    TapIn(Find<OfflinePopup>(), "ContinueButton");
    Gestures::Hit(Key::Back);
    StepSeconds(0.5);
    EXPECT_EQ(Windows().activePopup(), Find<OfflinePopup>());
    EXPECT_EQ(Time::Scale(), 0);

    SetOnline(true);
    EXPECT_FALSE(Windows().HaveAnActivePopup());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hud, AReconnectionTakesAQueuedBlockerAwayAndLeavesThePauseAlone) {
    EditSettings([](GameConfig& config) { config.app.requireInternetToPlay = true; });
    Play();
    // With the settings open first, the offline popup has to queue behind them. The reconnection
    // must remove it from the queue, or it would appear once the settings close.
    Windows().OpenPopup<SettingsPopup>();
    // The pause is set by the test itself, so a reconnection that put the scale back to 1 would be
    // undoing a pause it did not make.
    Time::SetScale(0);
    SetOnline(false);
    SetOnline(true);
    EXPECT_EQ(Time::Scale(), 0);
    TapIn(Find<SettingsPopup>(), "CloseButton");
    EXPECT_FALSE(Windows().HaveAnActivePopup());
}

TEST_F(Hud, TheFirstLaunchWaitsForTheTermsAndNoLaterOneDoes) {
    m_hasConsented = false;
    EditSettings([](GameConfig& config) { config.gdpr.TOSLink = "https://example.org/terms"; });
    // Launch is used instead of Play because loading cannot finish before the terms are accepted.
    Launch();
    StepSeconds(10);
    const Ref<GDPRPopup> popup = Find<GDPRPopup>();
    TapIn(popup, "TermsButton");
    TapIn(popup, "PrivacyButton");
    // Only the terms link was configured, so the privacy button must open nothing.
    EXPECT_THAT(Device::Get().openedLinks, ElementsAre("https://example.org/terms"));
    EXPECT_FALSE(Datas().gdpr.GDPRAccepted);
    // No analytics may be written to disk before the player consents.
    EXPECT_FALSE(std::filesystem::exists(m_dataFolder / "analytics.jsonl"));

    TapIn(popup, "AcceptButton");
    ASSERT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
    EXPECT_TRUE(Datas().gdpr.ATTAnswered && Datas().gdpr.ATTAccepted);
    Reboot();
    EXPECT_FALSE(Find<GDPRPopup>());
}

TEST_F(Hud, AnExternalConsentModuleTakesThePlaceOfThePopup) {
    m_hasConsented = false;
    EditSettings([](GameConfig& config) {
        config.gdpr.externalModuleToUse = Content::Get().Load<AGDPRExternalModule>("services/publisher_consent");
    });
    // Booting the managers is enough here: the module must give both consents with no popup and no
    // tap.
    BootManagers();
    EXPECT_TRUE(Datas().gdpr.GDPRAccepted && Datas().gdpr.ATTAccepted);
}

} // namespace
} // namespace Zorvik
