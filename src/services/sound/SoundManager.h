#pragma once

#include "core/loading/LoadingElement.h"
#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "services/sound/AudioPool.h"
#include "services/sound/PlaySoundOptions.h"
#include "services/sound/SoundKeys.h"

#include <deque>

namespace Zorvik {

class SoundManagerSettingsInfo;

/// What was last played on a source.
struct Sound {
    int ID = 0;
    SoundManagerTracks Track = SoundManagerTracks::Sfx;
    Ref<AudioSource> Source;
    bool Persistent = false;
};

/// Plays every sound of the game, on pooled sources and four tracks. It plays nothing before it has loaded.
class SoundManager : public Manager<SoundManager> {
public:
    enum class ControlTrackModes { Mute, Unmute, SetVolume };
    enum class SoundControlMode { Stop, Free, Pause, None };

    /// A SoundInfo with its chances drawn.
    struct Reading {
        Ref<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    static constexpr float kQueueMinInterval = 0.05f;
    static constexpr float kQueueMaxInterval = 0.5f;

    void Describe(Fields& fields) override;

    /// Each returns the source that it plays on, or nothing. A SoundInfo decides the track, loop, volume and pitch.
    Ref<AudioSource> PlaySound(const Ref<SoundInfo>& sound, float volumeMultiplier = 1, float pitchMultiplier = 1);
    Ref<AudioSource> PlaySound(const Ref<SoundInfo>& sound, PlaySoundOptions options, float volumeMultiplier = 1,
                               float pitchMultiplier = 1);
    Ref<AudioSource> PlaySound(const Ref<SoundInfo>& sound, const Ref<AudioSource>& specificAudioSourceToKeep,
                               float volumeMultiplier = 1, float pitchMultiplier = 1);
    Ref<AudioSource> PlaySound(const Ref<AudioClip>& clip, const PlaySoundOptions& options);

    /// Thins out a burst: its first sound plays at once, then one every `minInterval`, and what is left after
    /// `maxInterval` is dropped. Both are in game time.
    void PlaySfxQueue(const Ref<SoundInfo>& sound, int index, float minInterval = kQueueMinInterval,
                      float maxInterval = kQueueMaxInterval);
    void PlaySfxQueue(const Ref<SoundInfo>& sound, int index, const PlaySoundOptions& soundOptions,
                      float minInterval = kQueueMinInterval, float maxInterval = kQueueMaxInterval);

    void PauseSound(const Ref<AudioSource>& source) const { source->Pause(); }
    void ResumeSound(const Ref<AudioSource>& source) const { source->Play(); }
    void StopSound(const Ref<AudioSource>& source) const { source->Stop(); }
    /// Only stops it: a looping or kept source stays reserved until FreeTrack.
    void FreeSound(const Ref<AudioSource>& source) const { source->Stop(); }

    void MuteTrack(SoundManagerTracks track) const { ControlTrack(track, ControlTrackModes::Mute); }
    void UnmuteTrack(SoundManagerTracks track) const { ControlTrack(track, ControlTrackModes::Unmute); }
    /// The volume is 0..1.
    void SetVolumeTrack(SoundManagerTracks track, float volume) const;
    void ControlTrack(SoundManagerTracks track, ControlTrackModes mode, float volume = 1) const;
    void PauseTrack(SoundManagerTracks track) const { ForEachOn(track, &AudioSource::Pause); }
    void PlayTrack(SoundManagerTracks track) const;
    void StopTrack(SoundManagerTracks track) const { ForEachOn(track, &AudioSource::Stop); }
    /// Stops the track's sounds and gives their sources back to the pool.
    void FreeTrack(SoundManagerTracks track) const;

    /// Fades run on game time.
    void FadeTrack(SoundManagerTracks track, float duration, float initialVolume, float finalVolume,
                   Ease ease = Ease::InOutSine);
    void FadeAudioSource(const Ref<AudioSource>& source, float duration, float initialVolume, float finalVolume,
                         Ease ease = Ease::InOutSine, const Callback<>& onFadeComplete = {}) const;
    void FadeOutAudioSource(const Ref<AudioSource>& source, float duration, SoundControlMode mode,
                            Ease ease = Ease::InOutSine) const;

    void MuteAllSounds(bool mute = true) const;
    Routine MuteAllSoundsRoutine(float delay, bool mute) const;
    void PauseAllSounds() const { ForEachOn(kEveryTrack, &AudioSource::Pause); }
    void PlayAllSounds() const;
    void StopAllSounds() const { ForEachOn(kEveryTrack, &AudioSource::Stop); }
    /// Stops everything and forgets what was played.
    void FreeAllSounds();
    void FreeAllSoundsButPersistent() const;

    Ref<AudioSource> FindByID(int id) const;
    Ref<SoundInfo> FindKey(std::string_view name) const;
    static Ref<AudioClip> GetRandomClip(const SoundInfo& sound);
    static Reading ReadSoundInfo(const SoundInfo& sound);
    /// The colour that tools show a track in.
    static Color GetTrackColor(SoundManagerTracks track);

    static inline Static<OrderedSet<Ref<AudioSource>>> allPreviewSource;

    Ref<SoundLibrairyInfo> soundLibrary;
    /// Without it there are no track volumes.
    Ref<SoundManagerSettingsInfo> settingsInfo;
    int AudioSourcePoolSize = 10;
    bool PoolCanExpand = true;
    /// One record for each source that has played since FreeAllSounds.
    std::vector<Sound> sounds;

protected:
    void OnLoad() override;
    void OnStart() override;

private:
    struct SoundQueue {
        std::deque<std::pair<Ref<SoundInfo>, PlaySoundOptions>> sfxQueue;
        int key = 0;
        float minDuration = 0;
        float maxDuration = 0;
        float currentDuration = 0;
        float totalDuration = 0;
    };

    static constexpr std::optional<SoundManagerTracks> kEveryTrack = std::nullopt;

    void OnUpdate() override;
    void OnSceneLoaded() { FreeAllSoundsButPersistent(); }
    void ApplySavedVolume(SoundManagerTracks track, float volume) const;
    AudioSource& CreateTemporarySource(const AudioClip& clip);
    void SetUp(AudioSource& source, const Ref<AudioClip>& clip, const PlaySoundOptions& options);
    void AdvanceQueue(SoundQueue& queue);

    void ForEachOn(std::optional<SoundManagerTracks> track, auto action) const {
        for (const Sound& sound : sounds) {
            if (sound.Source && (!track || sound.Track == track))
                std::invoke(action, *sound.Source);
        }
    }

    bool m_logWarnings = false;
    std::optional<AudioPool> m_pool;
    Ref<SceneObject> m_tempAudioSourceHost;
    OrderedMap<int, SoundQueue> sfxQueueDictionary;
};

} // namespace Zorvik
