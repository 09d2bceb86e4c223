/*
 * Checks when a haptic may play and which reactions a Feedback sets off. Haptics counts what was
 * played, SoundManager lists the sounds, and the flash is read from the alpha of a spawned Image
 * as it fades. Sound is loaded just in the tests that need it.
 */
#include "engine/ui/Image.h"
#include "services/ServicesTest.h"
#include "services/feedback/VibrationManager.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManager.h"

namespace Zorvik {
namespace {

using FeedbackTest = ServicesTest;
using enum HapticPreset;

TEST_F(FeedbackTest, SoonAfterAHapticOnlyAMoreImportantOnePlays) {
    // The second request comes 0.1 seconds after the first and is refused; the third, 0.25 seconds
    // after the first, plays. Success breaks in 0.05 seconds later because it ranks above
    // LightImpact, while HeavyImpact can't displace Success.
    const struct {
        double wait;
        HapticPreset preset;
        bool plays;
    } steps[] = {
        {1, LightImpact, true},     {0.1, LightImpact, false}, {0.15, LightImpact, true},   {0.05, Success, true},
        {0.05, HeavyImpact, false}, {0.2, Selection, true},    {0.05, MediumImpact, false},
    };
    for (const auto& [wait, preset, plays] : steps) {
        StepSeconds(wait);
        const int before = Haptics::Get().PlayCount();
        VibrationManager::Haptic(preset);
        EXPECT_EQ(Haptics::Get().PlayCount() - before, plays) << EnumName(preset) << " after " << wait;
    }
    // The second argument forces it through at a moment when MediumImpact has just been refused.
    VibrationManager::Haptic(SoftImpact, true);
    EXPECT_EQ(Haptics::Get().LastPlayed(), SoftImpact);
}

TEST_F(FeedbackTest, TapsAreFeltWhileTheGameStandsStill) {
    Time::SetScale(0);
    for (int tap = 0; tap < 3; ++tap) {
        StepSeconds(0.5);
        VibrationManager::Haptic(Selection);
    }
    EXPECT_EQ(Haptics::Get().PlayCount(), 3);
}

TEST_F(FeedbackTest, FlagsChooseTheReactionsAndAbsentManagersAreSkipped) {
    const Feedback feedback{.haptic = Success,
                            .sound = Content::Get().Load<SoundInfo>("sounds/Build"),
                            .flashColor = {1, 0, 0, 0.8f},
                            .flashDuration = 1};
    // Neither the sound manager nor a flash image exists yet, so just the haptic plays and the
    // rest is passed over.
    feedback.Play();
    EXPECT_EQ(Haptics::Get().PlayCount(), 1);

    Load("sound");
    const Ref<Image> flash = Spawn<Image>("base: services/screen_flash");
    StepSeconds(1);
    feedback.Play(FeedbackFlags::Sound);
    EXPECT_EQ(SoundManager::Instance()->sounds.size(), 1u);
    EXPECT_EQ(Haptics::Get().PlayCount(), 1);
    EXPECT_EQ(flash->color.a, 0);

    // Half of a one-second fade from 0.8 leaves 0.4. The second round must reach 0.4 too, so a new
    // flash starts again at full strength instead of going on from where the last one was.
    for (int i = 0; i < 2; ++i) {
        feedback.Play(FeedbackFlags::Flash);
        StepSeconds(0.5);
        EXPECT_NEAR(flash->color.a, 0.4f, 0.02f);
    }
    EXPECT_EQ(SoundManager::Instance()->sounds.size(), 1u);
}

TEST_F(FeedbackTest, GainsAndLossesAreHeardEachThroughItsOwnQueue) {
    Load("sound");
    for (int i = 0; i < 5; ++i) {
        GameDatas::current().AddCurrency(CurrencyType::Wood, 2);
        GameDatas::current().RemoveCurrency(CurrencyType::Wood, 1);
    }
    // Ten changes without a step between them give two sounds, one for the gains and one for the
    // losses.
    EXPECT_EQ(SoundManager::Instance()->sounds.size(), 2u);
}

} // namespace
} // namespace Zorvik
