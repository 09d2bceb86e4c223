/*
 * Plays sounds on pooled sources and controls them by source, by track or all together. The
 * PlaySound overloads end in the one that takes a clip: it picks a source, sets it up, starts it,
 * arranges its release and records it in the sounds list, which FindByID searches. OnUpdate drives
 * both the pool's releases and the timed queues, so neither moves without it. Track volumes go
 * through settingsInfo, not through the sources. OnLoad has to run before anything can play,
 * because it creates the pool.
 */
#include "services/sound/SoundManager.h"

#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManagerSettings.h"

namespace Zorvik {

namespace {

constexpr Color masterColorBase = Color::FromRgb(0xFFC400);
constexpr Color musicColorBase = Color::FromRgb(0x7FFFD4);
constexpr Color sfxColorBase = Color::FromRgb(0xFF7F50);
constexpr Color uiColorBase = Color::FromRgb(0x4682B4);

// Takes the Ref by value because the routine outlives the call. It runs on the source itself, so
// SetUp stops it when the source is reused for another sound.
Routine DestroyWhenFinished(Ref<AudioSource> source) {
    co_await Until([&] { return !source->IsPlaying() && !source->IsPaused(); });
    source->DestroyObject();
}

} // namespace

void SoundManager::Describe(Fields& fields) {
    fields("m_logWarnings", m_logWarnings);
    fields("soundLibrary", soundLibrary);
    fields("settingsInfo", settingsInfo);
    fields("AudioSourcePoolSize", AudioSourcePoolSize);
    fields("PoolCanExpand", PoolCanExpand);
}

void SoundManager::OnLoad() {
    m_pool.emplace().FillAudioSourcePool(AudioSourcePoolSize, GetTransform());
    // A negative pool size would turn into a huge number when converted to an unsigned one.
    sounds.reserve(std::max(AudioSourcePoolSize, 0));
    if (soundLibrary)
        SoundKeys::FindAllKeys(*soundLibrary);
    World::Get().onSceneLoaded.Add(this, &SoundManager::OnSceneLoaded);
    m_loadingElement->EndLoading(true);
}

void SoundManager::OnStart() {
    // The stored sound settings come first, so that the player's preferences applied below have
    // the last word.
    if (settingsInfo && settingsInfo->Settings.AutoLoad)
        settingsInfo->LoadSoundSettings();
    if (!ApplicationManager::Instance())
        return;

    // What the player chose holds from the first sound on, not only once the settings have been opened.
    const GameDatas::App& preferences = GameDatas::current().app;
    ApplySavedVolume(SoundManagerTracks::Music, preferences.musicVolume);
    ApplySavedVolume(SoundManagerTracks::Sfx, preferences.sfxVolume);
    ApplySavedVolume(SoundManagerTracks::UI, preferences.sfxVolume);
    Haptics::Get().isEnabled = preferences.hapticEnabled;
}

void SoundManager::ApplySavedVolume(SoundManagerTracks track, float volume) const {
    // A muted track is left alone, or the saved volume would make it heard again.
    if (settingsInfo && settingsInfo->Settings.Of(track).isOn)
        settingsInfo->SetTrackVolume(track, Clamp01(volume));
}

Ref<AudioSource> SoundManager::PlaySound(const Ref<SoundInfo>& sound, float volumeMultiplier, float pitchMultiplier) {
    return PlaySound(sound, PlaySoundOptions::Default(), volumeMultiplier, pitchMultiplier);
}

Ref<AudioSource> SoundManager::PlaySound(const Ref<SoundInfo>& sound, const Ref<AudioSource>& specificAudioSourceToKeep,
                                         float volumeMultiplier, float pitchMultiplier) {
    const PlaySoundOptions options{.RecycleAudioSource = specificAudioSourceToKeep};
    return PlaySound(sound, options, volumeMultiplier, pitchMultiplier);
}

// The sound's own track, loop, volume and pitch replace those in the options; the rest, such as
// location, fade and ID, passes through. The multipliers apply on top: a volume of 0.8 with a
// multiplier of 0.5 plays at 0.4.
Ref<AudioSource> SoundManager::PlaySound(const Ref<SoundInfo>& sound, PlaySoundOptions options, float volumeMultiplier,
                                         float pitchMultiplier) {
    if (!sound) {
        Log::Warning("Trying to play null SoundInfo.");
        return {};
    }
    const Reading reading = ReadSoundInfo(*sound);
    if (!reading.clip && m_logWarnings)
        Log::Warning("{} sound has no audio clip. Consider adding one.", sound->Name());

    options.SoundManagerTrack = sound->track;
    options.Loop = reading.loop;
    options.Volume = reading.volume * volumeMultiplier;
    options.Pitch = reading.pitch * pitchMultiplier;
    return PlaySound(reading.clip, options);
}

Ref<AudioSource> SoundManager::PlaySound(const Ref<AudioClip>& clip, const PlaySoundOptions& options) {
    if (!clip || !m_pool)
        return {};

    // A given source comes first, then a free one from the pool, then a temporary one. The pool is
    // not asked when a source is given, so none is taken out for nothing.
    const Ref<AudioSource> recycled = options.RecycleAudioSource;
    const Ref<AudioSource> pooled = recycled ? nullptr : m_pool->GetAvailableAudioSource(PoolCanExpand, GetTransform());
    AudioSource& source = recycled ? *recycled : pooled ? *pooled : CreateTemporarySource(*clip);
    SetUp(source, clip, options);
    source.Play(options.Delay);

    const float duration = options.Delay + source.Duration();
    // Looping and kept sounds get no release time; their source stays taken until it is freed
    // explicitly.
    if (pooled && !options.Loop && !options.ForceKeepSource)
        m_pool->AutoDisableAudioSource(duration, source);
    if (!recycled && !pooled && !options.Loop)
        source.StartRoutine(DestroyWhenFinished(source));
    // SetUp has set the final volume and ended older tweens, so the fade has to come after it. It
    // puts the source at the initial volume and moves it to the final one.
    if (options.Fade)
        FadeAudioSource(source, options.FadeDuration, options.FadeInitialVolume, options.Volume, options.FadeEase);
    if (options.SoloAllTracks) {
        MuteAllSounds(true);
        // A recycled source may already be on record and get muted with the others.
        source.mute = false;
        // The routine runs on the manager, so the others are still unmuted if this source is
        // reused before the time is up.
        if (options.AutoUnSoloOnEnd)
            StartRoutine(MuteAllSoundsRoutine(duration, false));
    }

    // An older record of this source would let another track, or a scene load, stop the new sound.
    std::erase_if(sounds, [&](const Sound& sound) { return !sound.Source || sound.Source == &source; });
    sounds.push_back({options.ID, options.SoundManagerTrack, source, options.Persistent});
    return source;
}

AudioSource& SoundManager::CreateTemporarySource(const AudioClip& clip) {
    m_tempAudioSourceHost = SceneObject::Create("Audio_" + clip.Name());
    Log::Error("An additional Audio Source has been created in run time, you may want to avoid that by playing less "
               "clip at the same time or increasing the audio pool size");
    return m_tempAudioSourceHost->AddComponent<AudioSource>();
}

void SoundManager::SetUp(AudioSource& source, const Ref<AudioClip>& clip, const PlaySoundOptions& options) {
    // The release and the fade of the source's last sound must not reach this one.
    m_pool->CancelAutoDisable(source);
    source.StopAllRoutines();
    Tween::KillAll(source);
    source.Stop();

    source.SetObjectActive(true);
    source.GetTransform().SetPosition(options.Location);
    source.clip = clip;
    source.volume = options.Volume;
    source.pitch = options.Pitch;
    source.loop = options.Loop;
    source.pan = options.PanStereo;
    source.spatialBlend = options.SpatialBlend;
    source.spread = float(options.Spread);
    source.rolloff = options.RolloffMode;
    source.minDistance = options.MinDistance;
    source.maxDistance = options.MaxDistance;
    source.group = options.AudioGroup;
    if (!source.group && settingsInfo)
        source.group = settingsInfo->GroupOf(options.SoundManagerTrack);
}

void SoundManager::PlaySfxQueue(const Ref<SoundInfo>& sound, int index, float minInterval, float maxInterval) {
    PlaySfxQueue(sound, index, PlaySoundOptions::Default(), minInterval, maxInterval);
}

// The first call for an index plays at once and opens a queue; while that is open, further sounds
// with the index wait, and the intervals they pass are ignored. With 0.1 and 0.3, a waiting sound
// can start after about 0.1, 0.2 and 0.3 seconds, then the queue closes and drops what is left.
void SoundManager::PlaySfxQueue(const Ref<SoundInfo>& sound, int index, const PlaySoundOptions& soundOptions,
                                float minInterval, float maxInterval) {
    if (SoundQueue* queue = sfxQueueDictionary.Find(index)) {
        queue->sfxQueue.emplace_back(sound, soundOptions);
        return;
    }
    sfxQueueDictionary.Add(index, {{}, index, minInterval, maxInterval});
    PlaySound(sound, soundOptions);
}

void SoundManager::OnUpdate() {
    if (m_pool)
        m_pool->Update();
    // The index stays put after a removal, because the next queue moves into its place.
    for (size_t i = 0; i < sfxQueueDictionary.size();) {
        SoundQueue& queue = (sfxQueueDictionary.begin() + ptrdiff_t(i))->second;
        AdvanceQueue(queue);
        if (queue.totalDuration + Time::kTolerance >= queue.maxDuration)
            sfxQueueDictionary.Remove(queue.key);
        else
            ++i;
    }
}

void SoundManager::AdvanceQueue(SoundQueue& queue) {
    queue.currentDuration += Time::Delta();
    queue.totalDuration += Time::Delta();
    if (queue.currentDuration + Time::kTolerance < queue.minDuration)
        return;
    // The wait starts over even with nothing queued, so a sound that arrives later waits for the
    // next tick rather than playing at once.
    queue.currentDuration = 0;
    if (queue.sfxQueue.empty())
        return;
    // These refer into the front entry, so it is popped only after the sound has started.
    const auto& [sound, options] = queue.sfxQueue.front();
    PlaySound(sound, options);
    queue.sfxQueue.pop_front();
}

void SoundManager::SetVolumeTrack(SoundManagerTracks track, float volume) const {
    ControlTrack(track, ControlTrackModes::SetVolume, volume);
}

void SoundManager::ControlTrack(SoundManagerTracks track, ControlTrackModes mode, float volume) const {
    if (!settingsInfo)
        return;
    const SoundManagerSettings::Track settings = settingsInfo->Settings.Of(track);
    if (mode == ControlTrackModes::Mute) {
        // Muting again must not take silence for the level to come back to.
        const float decibels = AudioMixer::Get().Decibels(settings.parameter).value_or(0);
        // Muted at -6 decibels, a track is off and silent; a second mute fails both tests and
        // keeps the -6, which Unmute turns back into a volume.
        if (settings.isOn || decibels > AudioMixer::kMinDecibels)
            settings.mutedDecibels = decibels;
        settings.isOn = false;
        volume = 0;
    } else if (mode == ControlTrackModes::Unmute) {
        settings.isOn = true;
        volume = SoundManagerSettingsInfo::MixerVolumeToNormalized(settings.mutedDecibels);
    }
    settingsInfo->SetTrackVolume(track, volume);
    settingsInfo->GetTrackVolumes();
    settingsInfo->SaveIfAutomatic();
}

void SoundManager::PlayTrack(SoundManagerTracks track) const {
    ForEachOn(track, [](AudioSource& source) { source.Play(); });
}

void SoundManager::FreeTrack(SoundManagerTracks track) const {
    ForEachOn(track, [](const AudioSource& source) { source.SetObjectActive(false); });
}

void SoundManager::FadeTrack(SoundManagerTracks track, float duration, float initialVolume, float finalVolume,
                             Ease ease) {
    if (!settingsInfo)
        return;
    const auto setVolume = [this, track](float volume) { settingsInfo->SetTrackVolume(track, volume); };
    Tween::Value(this, initialVolume, finalVolume, duration, setVolume).SetEase(ease);
}

void SoundManager::FadeAudioSource(const Ref<AudioSource>& source, float duration, float initialVolume,
                                   float finalVolume, Ease ease, const Callback<>& onFadeComplete) const {
    Tween::KillAll(source);
    // Set first, because the tween starts from the present value.
    source->volume = initialVolume;
    Tween::Member(source, source->volume, finalVolume, duration).SetEase(ease).OnComplete(onFadeComplete);
}

void SoundManager::FadeOutAudioSource(const Ref<AudioSource>& source, float duration, SoundControlMode mode,
                                      Ease ease) const {
    // Captures by value, since it runs when the fade ends. A mode other than these three leaves
    // the sound playing at volume 0.
    const auto finish = [this, source, mode] {
        if (mode == SoundControlMode::Stop)
            StopSound(source);
        else if (mode == SoundControlMode::Free)
            FreeSound(source);
        else if (mode == SoundControlMode::Pause)
            PauseSound(source);
    };
    FadeAudioSource(source, duration, source->volume, 0, ease, {this, finish});
}

void SoundManager::MuteAllSounds(bool mute) const {
    ForEachOn(kEveryTrack, [mute](AudioSource& source) { source.mute = mute; });
}

Routine SoundManager::MuteAllSoundsRoutine(float delay, bool mute) const {
    co_await RealSeconds(delay);
    MuteAllSounds(mute);
}

void SoundManager::PlayAllSounds() const {
    ForEachOn(kEveryTrack, [](AudioSource& source) { source.Play(); });
}

void SoundManager::FreeAllSounds() {
    StopAllSounds();
    sounds.clear();
}

void SoundManager::FreeAllSoundsButPersistent() const {
    for (const Sound& sound : sounds) {
        // The records stay; PlaySound drops one when its source is gone or plays again.
        if (sound.Source && !sound.Persistent)
            FreeSound(sound.Source);
    }
}

Ref<AudioSource> SoundManager::FindByID(int id) const {
    // Records are in the order of play, so the oldest match wins. Sounds played without an ID
    // share 0.
    const auto found = std::ranges::find(sounds, id, &Sound::ID);
    return found == sounds.end() ? nullptr : found->Source;
}

Ref<SoundInfo> SoundManager::FindKey(std::string_view name) const {
    return soundLibrary ? soundLibrary->Find(name) : nullptr;
}

Ref<AudioClip> SoundManager::GetRandomClip(const SoundInfo& sound) {
    if (sound.randomClips.empty())
        return sound.clip;
    float total = 0;
    for (const SoundInfo::RandomClip& entry : sound.randomClips)
        total += entry.weight;

    // Each entry gets a stretch as long as its weight. With weights 1, 0 and 3, a draw of 0.5
    // falls in the first, while a draw of 1 is down to 0 after the first two and ends in the
    // third.
    float drawn = Random::Range(0.0f, total);
    for (const SoundInfo::RandomClip& entry : sound.randomClips) {
        drawn -= entry.weight;
        if (drawn < 0)
            return entry.clip;
    }
    // Reached, for example, when all weights are 0.
    return sound.randomClips.back().clip;
}

SoundManager::Reading SoundManager::ReadSoundInfo(const SoundInfo& sound) {
    const auto is = [&](SoundType type) { return HasAnyFlag(sound.soundType, type); };
    // Without RandomPitch the pitch is 1, whatever range the asset holds.
    return {is(SoundType::RandomClip) ? GetRandomClip(sound) : sound.clip,
            is(SoundType::RandomVolume) ? Random::Range(sound.volumeRange.x, sound.volumeRange.y) : sound.volume,
            is(SoundType::RandomPitch) ? Random::Range(sound.pitch.x, sound.pitch.y) : 1, is(SoundType::Loop)};
}

Color SoundManager::GetTrackColor(SoundManagerTracks track) {
    switch (track) {
    case SoundManagerTracks::Master:
        return masterColorBase;
    case SoundManagerTracks::Music:
        return musicColorBase;
    case SoundManagerTracks::UI:
        return uiColorBase;
    case SoundManagerTracks::Sfx:
        // Leaves the switch, so that a value outside the enum gets a colour too.
        break;
    }
    return sfxColorBase;
}

} // namespace Zorvik
