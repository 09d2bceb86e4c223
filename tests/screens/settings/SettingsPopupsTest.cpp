/*
 * Drives the settings and rating popups through their buttons. The first test changes a volume and
 * the vibration, looks at the mixer and the haptics straight away, and reboots to see that the
 * choices were saved. The second gives three answers to the rating popup and compares the saved
 * value, the links opened and the entries in the analytics journal.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/GamePanel.h"
#include "screens/settings/RatingPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "services/backends/AnalyticsJournal.h"
#include "support/ScreenTest.h"

namespace Zorvik {
namespace {

using SettingsPopups = ScreenTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SettingsPopups, SettingsApplyAtOnceAndOutlastTheRun) {
    Play();
    TapIn(Find<GamePanel>(), "SettingsButton");
    const Ref<SettingsPopup> popup = Find<SettingsPopup>();
    const SceneObject& sounds = *popup->GetObject().FindDescendant("Sounds");
    const Ref<CanvasGroup> percentage = sounds.Find("Percentage")->GetComponent<CanvasGroup>();
    EXPECT_EQ(percentage->alpha, 0);

    // A tap lands in the middle of the slider, which sets it to half.
    Gestures::Tap(*sounds.Find("Slider"));
    EXPECT_EQ(percentage->GetComponent<Text>()->GetText(), "50%");
    EXPECT_EQ(percentage->alpha, 1);
    // The one slider governs the interface sounds as well as the effects, and the music keeps its
    // level. The bounds leave some room around the 50%.
    EXPECT_LT(AudioMixer::Get().GainOf(MixerGroup::UI), 0.6f);
    EXPECT_LT(AudioMixer::Get().GainOf(MixerGroup::Sfx), 0.6f);
    EXPECT_GT(AudioMixer::Get().GainOf(MixerGroup::Music), 0.9f);
    StepSeconds(2.1);
    // The percentage is shown for about two seconds after a change and then hides again.
    EXPECT_EQ(percentage->alpha, 0);

    TapIn(popup, "Toggle");
    EXPECT_FALSE(Haptics::Get().isEnabled);
    TapIn(popup, "CloseButton");
    EXPECT_FALSE(Windows().HaveAnActivePopup());

    Reboot();
    EXPECT_FALSE(Haptics::Get().isEnabled);
    Windows().OpenPopup<SettingsPopup>();
    EXPECT_NEAR(Find<SettingsPopup>()->GetObject().FindDescendant("Sounds")->GetComponentInChildren<Slider>()->Value(),
                0.5f, 0.01f);
}

TEST_F(SettingsPopups, OnlyAGoodRatingLeadsToTheStore) {
    EditSettings([](GameConfig& config) { config.meta.androidStoreLink = "https://example.org/store"; });
    Play();
    const Ref<RatingPopup> popup = Find<RatingPopup>();
    // Opens the popup, taps the named buttons in order and expects the last one to have closed it.
    const auto answer = [&](std::initializer_list<const char*> taps) {
        Windows().OpenPopup<RatingPopup>();
        StepSeconds(0.5);
        for (const char* name : taps)
            TapIn(popup, name);
        EXPECT_FALSE(Windows().HaveAnActivePopup());
    };

    // With no star chosen the rate button does nothing lasting, and closing after a star does not
    // count as a rating. The saved value stays at -1 although the popup is marked as shown, and
    // the journal receives a result of 0.
    answer({"RateButton", "Star2", "CloseButton"});
    EXPECT_TRUE(Datas().meta.ratingPopupWasShown);
    EXPECT_EQ(Datas().meta.lastRatingValue, -1);

    answer({"Star3", "RateButton"});
    EXPECT_EQ(Datas().meta.lastRatingValue, 3);
    EXPECT_EQ(popup->rate(), 3);
    // Three stars are saved but open no link, and four do, so the store is reached from somewhere
    // above three.
    EXPECT_TRUE(Device::Get().openedLinks.empty());

    answer({"Star4", "RateButton"});
    EXPECT_THAT(Device::Get().openedLinks, ElementsAre("https://example.org/store"));
    const std::string journal = *Files::Read(AnalyticsJournal::Path(), AnalyticsJournal::kMaxSize);
    for (const int stars : {0, 3, 4})
        EXPECT_THAT(journal, HasSubstr(fmt::format(R"("show_reason":"RatingPopup","rate_result":{})", stars)));
}

} // namespace
} // namespace Zorvik
