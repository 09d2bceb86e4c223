/*
 * Saves the sound settings, damages the bytes in 3000 ways and loads each result. A load must
 * either log that the file is ignored and keep the settings as they were, or leave the four mixer
 * volumes within the mixer's limits.
 */
#include "engine/platform/Files.h"
#include "services/sound/SaveLoadAudioSettings.h"
#include "services/sound/SoundManager.h"
#include "services/sound/SoundManagerSettings.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace Zorvik {
namespace {

using SoundSettingsFuzzTest = ManagersTest;

TEST_F(SoundSettingsFuzzTest, AFileIsEitherIgnoredOrLeavesEveryVolumeInTheMixersRange) {
    SoundManagerSettingsInfo& info = *SoundManager::Instance()->settingsInfo;
    const SoundManagerSettings shipped = info.Settings;
    const std::filesystem::path path = SaveLoadAudioSettings::DetermineSavePath() / info.m_saveFileName;
    info.SaveSoundSettings();
    const std::string good = Files::Read(path, SIZE_MAX / 2).value();

    Mutator mutator;
    for (int round = 0; round < 3000; ++round) {
        // An accepted file of an earlier round may have changed the settings, so each round starts
        // again from the shipped ones.
        info.Settings = shipped;
        std::filesystem::remove(path);
        Files::Append(path, mutator.DamageBytes(good));
        info.LoadSoundSettings();
        if (TakeErrors("sound.settings is ignored") > 0) {
            ASSERT_EQ(info.Settings, shipped) << round;
        }
        for (const char* parameter : {"MasterVolume", "MusicVolume", "SfxVolume", "UIVolume"}) {
            const float decibels = AudioMixer::Get().Decibels(parameter).value();
            // A NaN fails both comparisons, so it is caught here as well.
            ASSERT_TRUE(decibels >= AudioMixer::kMinDecibels && decibels <= AudioMixer::kMaxDecibels) << round;
        }
    }
}

} // namespace
} // namespace Zorvik
