/*
 * Plays the shipped sounds through SoundManager and checks what can be observed from outside:
 * active audio sources, mixer levels in decibels, log lines and the settings file. The fixture
 * loads the sound service and keeps the Build sound and its clip length, so a test can step the
 * clock to just before or just after a sound's end. Tests of saved state change the settings or
 * the game data, relaunch, and compare the mixer with what was stored.
 */
#include "services/sound/SoundManager.h"

#include "engine/platform/Files.h"
#include "services/ServicesTest.h"
#include "services/sound/SaveLoadAudioSettings.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManagerSettings.h"

namespace Zorvik {
namespace {

using enum SoundManagerTracks;
using namespace std::string_literals;

class SoundManagerTest : public ServicesTest {
protected:
    // The tests measure time in m_length, the length of Build's clip at normal pitch, so it is
    // read after the sound object has been loaded.
    void LoadServices() override {
        ServicesTest::LoadServices();
        Load("sound");
        m_sounds = SoundManager::Instance();
        m_build = SoundKeys::Sfx::Build;
        m_length = m_build->clip->Length();
    }

    static float Decibels(const char* parameter) { return AudioMixer::Get().Decibels(parameter).value(); }
    static bool IsBusy(const Ref<AudioSource>& source) { return source->GetObject().IsActive(); }
    // Idle pooled sources don't count here: the tests expect 0 after the last sound although the
    // pool still exists.
    static size_t BusyCount() { return World::Get().FindAll<AudioSource>().size(); }
    static std::filesystem::path SettingsFile() {
        return SaveLoadAudioSettings::DetermineSavePath() / "sound.settings";
    }

    void LoadEmptyScene() {
        AddFile("scenes/Empty.yaml", "children: []");
        World::Get().LoadScene("Empty");
        Step();
    }

    Ref<SoundManager> m_sounds;
    Ref<SoundInfo> m_build;
    float m_length = 0;
};

/// How loud a sound plays on a track at full volume, in decibels of full scale: its clip's RMS at its own volume.
float PlayedLevel(const Ref<SoundInfo>& sound) {
    const std::vector<int16_t>& samples = sound->clip->Samples();
    // The sum is a double because one squared sample can reach 2^30, so two of them would already
    // overflow an int.
    double sum = 0;
    for (const int16_t sample : samples)
        sum += double(sample) * sample;
    // Ten times the logarithm of the mean square equals twenty times that of the RMS. With volume
    // 1 and samples that are all 16384, the first term is 84.3 and the second -90.3, which gives
    // -6 dB.
    return float(10 * std::log10(sum / double(samples.size()))) + 20 * std::log10(sound->volume / 32768);
}

TEST_F(SoundManagerTest, TheTuneSitsWellUnderTheButtonsAndTheSoundsOfWork) {
    // Every track starts at full volume, so the gap is in the sounds themselves. Under 8 dB the tune vies with them.
    const float tune = PlayedLevel(SoundKeys::Music::Ambiant);
    const std::array<Ref<SoundInfo>, 5> effects{SoundKeys::Sfx::BasicBtn, SoundKeys::Sfx::ClaimBtn,
                                                SoundKeys::Sfx::UpgradeBtn, SoundKeys::Sfx::AxeHit,
                                                SoundKeys::Sfx::Build};
    for (const Ref<SoundInfo>& effect : effects) {
        SCOPED_TRACE(effect->Name());
        EXPECT_GT(PlayedLevel(effect) - tune, 8);
    }
}

TEST_F(SoundManagerTest, TheShippedLibraryHasEveryKey) {
    EXPECT_EQ(TakeLog(LogLevel::Warning, "has not been found"), 0);
    // One call gives two warnings: FindKey reports the unknown key and returns null, and PlaySound
    // then reports the null sound.
    EXPECT_FALSE(m_sounds->PlaySound(m_sounds->FindKey("Thunder")));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Key Thunder has not been found in selected sound library"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Trying to play null SoundInfo."), 1);
}

TEST_F(SoundManagerTest, AFullPoolGrowsOrElseBorrowsATemporarySource) {
    // With all sources of the pool busy, the next sound gets a new pooled source, whose number
    // follows those of the first ten, 0 to 9.
    for (int i = 0; i < m_sounds->AudioSourcePoolSize; ++i)
        m_sounds->PlaySound(m_build);
    EXPECT_EQ(m_sounds->PlaySound(m_build)->Name(), "AudioSourcePool_10");

    m_sounds->PoolCanExpand = false;
    // A pool that may not grow still plays the sound, on a source named after the sound, and logs
    // an error.
    const Ref<AudioSource> temporary = m_sounds->PlaySound(m_build);
    EXPECT_EQ(temporary->Name(), "Audio_Build");
    EXPECT_EQ(TakeErrors("An additional Audio Source has been created"), 1);

    StepSeconds(m_length + 0.1);
    // The temporary source is destroyed after its sound, so the reference turns null, while pooled
    // sources just become inactive.
    EXPECT_FALSE(temporary);
    EXPECT_EQ(BusyCount(), 0u);
}

TEST_F(SoundManagerTest, ASourceIsReleasedOnlyOnceItsOwnSoundHasEnded) {
    // At half pitch the clip takes twice its length, and the delay adds a second. The end is
    // therefore at 1 + 2 * m_length, and the checks lie 0.1 s on either side of it.
    const Ref<AudioSource> slow = m_sounds->PlaySound(m_build, PlaySoundOptions{.Delay = 1}, 1, 0.5f);
    StepSeconds(1 + 2 * m_length - 0.1);
    EXPECT_TRUE(slow->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(IsBusy(slow));

    // FreeTrack gives the source back early and the music takes the same one. The steps then pass
    // the moment when the first clip would have ended, which must not release the source under the
    // music. Stopping the Sfx track and changing the scene must not end the music either.
    const Ref<AudioSource> first = m_sounds->PlaySound(m_build);
    m_sounds->FreeTrack(Sfx);
    const Ref<AudioSource> music = m_sounds->PlaySound(SoundKeys::Music::Ambiant, PlaySoundOptions{.Persistent = true});
    const Ref<AudioSource> kept = m_sounds->PlaySound(m_build, PlaySoundOptions::Keep());
    ASSERT_EQ(music, first);
    StepSeconds(2 * m_length);
    m_sounds->StopTrack(Sfx);
    LoadEmptyScene();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->group, MixerGroup::Music);
    EXPECT_TRUE(IsBusy(kept));
}

TEST_F(SoundManagerTest, PlayingAndReleasingPooledSourcesAllocatesNothing) {
    const auto playOnEverySource = [&] {
        for (int i = 0; i < m_sounds->AudioSourcePoolSize; ++i)
            m_sounds->PlaySound(m_build);
        StepSeconds(m_length + 0.1);
    };
    // The first round may allocate, for example when containers grow. The counter starts after it,
    // so the second round covers both playing and releasing in a warmed-up state.
    playOnEverySource();
    const AllocationCounter allocations;
    playOnEverySource();
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(SoundManagerTest, ABurstIsThinnedOutAndCutOff) {
    // Twenty requests in one frame start a single sound, and the rest follow spaced out. After 0.8
    // s only 11 are busy, and a new request then starts at once instead of waiting behind
    // leftovers of the burst.
    for (int i = 0; i < 20; ++i)
        m_sounds->PlaySfxQueue(m_build, 0);
    EXPECT_EQ(BusyCount(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(BusyCount(), 5u);
    StepSeconds(0.6);
    EXPECT_EQ(BusyCount(), 11u);
    m_sounds->PlaySfxQueue(m_build, 0);
    EXPECT_EQ(BusyCount(), 12u);
}

TEST_F(SoundManagerTest, ClipsAreDrawnByWeight) {
    SoundInfo sound;
    sound.soundType = SoundType::RandomClip;
    // Weights 1 and 3 give the real clip three draws in four, so 1500 of 2000. The standard
    // deviation is about 19, which makes a tolerance of 70 wide enough for random draws.
    sound.randomClips = {{nullptr, 1}, {m_build->clip, 3}};
    int count = 0;
    for (int i = 0; i < 2000; ++i)
        count += SoundManager::ReadSoundInfo(sound).clip ? 1 : 0;
    EXPECT_NEAR(count, 1500, 70);
}

TEST_F(SoundManagerTest, ASoloSilencesTheOthersAndAFadeOutEndsAsAsked) {
    const Ref<AudioSource> music = m_sounds->PlaySound(SoundKeys::Music::Ambiant, PlaySoundOptions::FadeIn());
    EXPECT_EQ(music->volume, 0);
    // The solo mutes the music while the fade-in is still under way. When the solo ends by itself,
    // the music must be audible again and have reached its own volume.
    const Ref<AudioSource> solo = m_sounds->PlaySound(m_build, {.SoloAllTracks = true, .AutoUnSoloOnEnd = true});
    EXPECT_TRUE(music->mute && !solo->mute);
    StepSeconds(m_length + 0.1);
    EXPECT_FALSE(music->mute);
    EXPECT_FLOAT_EQ(music->volume, SoundKeys::Music::Ambiant->volume);

    m_sounds->FadeOutAudioSource(music, 0.5f, SoundManager::SoundControlMode::Pause);
    StepSeconds(0.6);
    EXPECT_TRUE(music->IsPaused());
    EXPECT_EQ(music->volume, 0);
}

TEST_F(SoundManagerTest, ATrackMutedTwiceComesBackToItsLevel) {
    m_sounds->SetVolumeTrack(Music, 0.5f);
    // The second mute must not remember the muted level as the one to return to, or unmuting would
    // stay at -80 dB. A volume of 0.0001 is 20 * log10(0.0001) = -80 dB, and 0.5 is -6.02 dB.
    m_sounds->MuteTrack(Music);
    m_sounds->MuteTrack(Music);
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(m_sounds->settingsInfo->Settings.MusicVolume, 0.0001f);
    m_sounds->UnmuteTrack(Music);
    EXPECT_NEAR(Decibels("MusicVolume"), -6.02, 0.01);
    EXPECT_EQ(Decibels("SfxVolume"), 0);
}

TEST_F(SoundManagerTest, BeforeLoadingAndWithoutSettingsNothingHappens) {
    Restart();
    const Ref<SoundManager> bare = Spawn<SoundManager>("components: [LoadingElement, SoundManager]");
    EXPECT_FALSE(bare->PlaySound(Content::Get().Load<SoundInfo>("sounds/Build")));
    bare->MuteTrack(Music);
    // The wait is longer than the fade of 0.1 s, so a fade that ran in spite of the absent
    // settings would show in the mixer.
    bare->FadeTrack(Music, 0.1f, 1, 0);
    StepSeconds(0.2);
    EXPECT_EQ(Decibels("MusicVolume"), 0);
}

TEST_F(SoundManagerTest, AMutedGameRestartsMuted) {
    // Volume 0 must become the floor of -80 dB, since its logarithm is minus infinity, and 0.1
    // becomes -20 dB. The sfx volume also drives the UI track, and applying the game's data must
    // not create a settings file.
    GameDatas::current().app = {.hapticEnabled = false, .musicVolume = 0, .sfxVolume = 0.1f};
    Relaunch();
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(Decibels("SfxVolume"), -20);
    EXPECT_FLOAT_EQ(Decibels("UIVolume"), -20);
    EXPECT_FALSE(Haptics::Get().isEnabled);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(SoundManagerTest, TheSettingsFileIsWrittenAndReadBack) {
    // With AutoSave on, the volume changes write the file themselves; the test never calls a save.
    m_sounds->settingsInfo->Settings.AutoSave = true;
    m_sounds->SetVolumeTrack(Master, 0.1f);
    m_sounds->SetVolumeTrack(Music, 0.5f);
    m_sounds->MuteTrack(Music);
    const SoundManagerSettings written = m_sounds->settingsInfo->Settings;

    const std::string bytes = Files::Read(m_dataFolder / "SavedData/SoundManager/sound.settings", 9999).value();
    // The patterns need the s suffix because they contain zero bytes, at which a plain literal
    // would end when turned into a string.
    EXPECT_THAT(bytes,
                testing::HasSubstr("\5\1\0\0\0\x1bZorvik.SoundManagerSettings\x13\0\0\0\x15OverrideMixerSettings"s));
    EXPECT_THAT(bytes,
                testing::HasSubstr("AutoSave\0\1\1\1\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                   "\1\xb\1\xb\xb\1\xb\xb\1\xb\xb\1\xb\1\1\2\0\0\0\1\6\3\0\0\0\xcMasterVolume"s));

    Relaunch();
    EXPECT_EQ(m_sounds->settingsInfo->Settings, written);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -20);
    EXPECT_EQ(Decibels("MusicVolume"), -80);

    // The reset has to outlive the relaunch too, so the old file must not bring back -20 dB.
    m_sounds->settingsInfo->ResetSoundSettings();
    Relaunch();
    EXPECT_EQ(Decibels("MasterVolume"), 0);
}

TEST_F(SoundManagerTest, ADamagedSettingsFileIsLoggedAndChangesNothing) {
    // The file holds 0.5 and the running settings 1, so a damaged file that was applied even in
    // part would show up in MasterVolume.
    SaveLoadAudioSettings::Save({.MasterVolume = 0.5f}, "sound.settings");
    const std::string good = Files::Read(SettingsFile(), 9999).value();
    // Replaces the last occurrence. If the text is not found, replace throws, so a case cannot
    // silently test an undamaged file.
    const auto with = [&](const std::string& old, const std::string& replacement) {
        return std::string(good).replace(good.rfind(old), old.size(), replacement);
    };
    std::vector<std::string> damaged = {with("SoundManager", "OtherManager"), with("\0\0\0\x3f"s, "\0\0\xc0\x7f"s),
                                        with("\x08UIVolume\0"s, "\xff\xff\xff\xff\x07"),
                                        good + std::string(1 << 20, 0)};
    // Cuts the file at 0, 23, 46 bytes and so on, which includes the empty file but not the
    // complete one.
    for (size_t size = 0; size < good.size(); size += 23)
        damaged.push_back(good.substr(0, size));

    for (const std::string& bytes : damaged) {
        // Append adds to a file that exists, so the one from the round before has to go first.
        std::filesystem::remove(SettingsFile());
        Files::Append(SettingsFile(), bytes);
        m_sounds->settingsInfo->LoadSoundSettings();
        EXPECT_EQ(TakeErrors("sound.settings is ignored"), 1) << bytes.size();
        EXPECT_EQ(m_sounds->settingsInfo->Settings.MasterVolume, 1);
    }
}

TEST_F(SoundManagerTest, TheAmbianceStartsOnceAfterQuickSceneLoadsAndStopsAtTheNext) {
    Load("music");
    LoadEmptyScene();
    StepSeconds(1);
    LoadEmptyScene();
    // Now 2.4 s have passed since the first load but 1.4 s since the second, and nothing plays.
    // The wait thus starts again with each load and ends about 1.5 s after the last one, with one
    // sound and not two.
    StepSeconds(1.4);
    EXPECT_TRUE(m_sounds->sounds.empty());
    StepSeconds(0.2);
    ASSERT_EQ(m_sounds->sounds.size(), 1u);

    const Ref<AudioSource> ambiance = m_sounds->sounds[0].Source;
    EXPECT_TRUE(ambiance->IsPlaying() && ambiance->loop);
    LoadEmptyScene();
    EXPECT_FALSE(ambiance->IsPlaying());
}

} // namespace
} // namespace Zorvik
