/*
 * Checks the popups that can hold the game up: the one for a lost connection and the one for
 * consent at the first launch. The device pretends to be offline or online, and a flag of the base
 * fixture decides whether consent has been given before the launch. The tests then follow the
 * window queue, the time scale, the links opened and the saved answers.
 */
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "services/consent/GDPRExternalModules.h"
#include "support/ScreenTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class StartupPopups : public ScreenTest {
protected:
    void SetOnline(bool isOnline) {
        Device::Get().pretendsToBeOnline = isOnline;
        // The game needs a moment to notice that the connection has changed, so the new state is
        // in effect only when this returns.
        StepSeconds(6);
    }
};

TEST_F(StartupPopups, ALostConnectionHoldsTheGameOnlyWhereOneIsRequired) {
    Play();
    SetOnline(false);
    EXPECT_FALSE(Windows().HaveAnActivePopup());

    EditSettings([](GameConfig& config) { config.app.requireInternetToPlay = true; });
    Reboot();
    SetOnline(false);
    // While the connection is missing, neither the popup's own button nor the back key may dismiss
    // it.
    TapIn(Find<OfflinePopup>(), "ContinueButton");
    Gestures::Hit(Key::Back);
    StepSeconds(0.5);
    EXPECT_EQ(Windows().activePopup(), Find<OfflinePopup>());
    EXPECT_EQ(Time::Scale(), 0);

    SetOnline(true);
    EXPECT_FALSE(Windows().HaveAnActivePopup());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartupPopups, AReconnectionTakesAQueuedBlockerAwayAndLeavesThePauseAlone) {
    EditSettings([](GameConfig& config) { config.app.requireInternetToPlay = true; });
    Play();
    Windows().OpenPopup<SettingsPopup>();
    // The test stops time itself. The offline popup waits behind the settings and has not opened,
    // so taking it away must not set the scale back to 1.
    Time::SetScale(0);
    SetOnline(false);
    SetOnline(true);
    EXPECT_EQ(Time::Scale(), 0);
    TapIn(Find<SettingsPopup>(), "CloseButton");
    // A blocker left in the queue would open as soon as the settings close.
    EXPECT_FALSE(Windows().HaveAnActivePopup());
}

TEST_F(StartupPopups, TheFirstLaunchWaitsForTheTermsAndNoLaterOneDoes) {
    // This has to be set before the launch, so that the game starts without an earlier consent and
    // stops at the popup.
    m_hasConsented = false;
    EditSettings([](GameConfig& config) { config.gdpr.TOSLink = "https://example.org/terms"; });
    Launch();
    StepSeconds(10);
    const Ref<GDPRPopup> popup = Find<GDPRPopup>();
    TapIn(popup, "TermsButton");
    TapIn(popup, "PrivacyButton");
    // Only the terms have a link in these settings, so the privacy button must add none to the
    // list.
    EXPECT_THAT(Device::Get().openedLinks, ElementsAre("https://example.org/terms"));
    EXPECT_FALSE(Datas().gdpr.GDPRAccepted);
    // No analytics may be written before the player has agreed.
    EXPECT_FALSE(std::filesystem::exists(m_dataFolder / "analytics.jsonl"));

    TapIn(popup, "AcceptButton");
    ASSERT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
    // The one button answers both questions, the terms and the tracking permission.
    EXPECT_TRUE(Datas().gdpr.ATTAnswered && Datas().gdpr.ATTAccepted);
    Reboot();
    EXPECT_FALSE(Find<GDPRPopup>());
}

TEST_F(StartupPopups, WithNoLinkToOpenTheTermsAndThePolicyAreReadInThePopup) {
    m_hasConsented = false;
    Launch();
    StepSeconds(10);
    const Ref<GDPRPopup> popup = Find<GDPRPopup>();
    const auto shown = [&](std::string_view name) {
        return popup->GetObject().FindDescendant(name)->GetComponentInChildren<Text>()->GetText();
    };
    const GameConfig::GDPR& texts = GameConfig::current().gdpr;
    // The first text is kept because the same label shows the terms and the policy later, and the
    // way back must restore it.
    const std::string consent = shown("Words");

    TapIn(popup, "TermsButton");
    EXPECT_THAT(shown("Words"), testing::StartsWith("Dustmeadow is free to play"));
    EXPECT_EQ(shown("Title"), texts.defaultTOSText);
    EXPECT_EQ(shown("TermsButton"), "Back");

    // Switching straight from the terms to the policy also has to give the terms button its own
    // name back in place of "Back". A second tap on the policy button then returns to the consent
    // text.
    TapIn(popup, "PrivacyButton");
    EXPECT_THAT(shown("Words"), testing::StartsWith("Dustmeadow sends nothing anywhere"));
    EXPECT_EQ(shown("Title"), texts.defaultPrivacyText);
    EXPECT_EQ(shown("TermsButton"), texts.defaultTOSText);
    TapIn(popup, "PrivacyButton");
    EXPECT_EQ(shown("Words"), consent);
    EXPECT_EQ(shown("Title"), texts.defaultGDPRTitle);
    EXPECT_TRUE(Device::Get().openedLinks.empty());

    TapIn(popup, "AcceptButton");
    EXPECT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
}

TEST_F(StartupPopups, AnExternalConsentModuleTakesThePlaceOfThePopup) {
    m_hasConsented = false;
    EditSettings([](GameConfig& config) {
        config.gdpr.externalModuleToUse = Content::Get().Load<AGDPRExternalModule>("services/publisher_consent");
    });
    BootManagers();
    // No button has been tapped, so both answers can only have come from the module.
    EXPECT_TRUE(Datas().gdpr.GDPRAccepted && Datas().gdpr.ATTAccepted);
}

} // namespace
} // namespace Zorvik
