/*
 * Converts between the linear volumes held in the settings and the decibels that the mixer takes,
 * and moves them in both directions. SoundManagerSettings::Of maps a track to references into the
 * settings, so the same code serves all four tracks. Loading replaces the settings and then pushes
 * them to the mixer; setting or applying volumes ends in a save when AutoSave is on.
 */
#include "services/sound/SoundManagerSettings.h"

#include "engine/content/Fields.h"
#include "services/sound/SaveLoadAudioSettings.h"

#include <cmath>

namespace Zorvik {

using enum SoundManagerTracks;

namespace {

// GetTrackVolumes and ApplyTrackVolumes walk this list, so a track that is added to the enum but
// not here would be neither read from the mixer nor written to it.
constexpr SoundManagerTracks kTracks[] = {Master, Music, Sfx, UI};
/// What a track reads as when the mixer has no parameter of its name.
constexpr float kUnknownTrackDecibels = 1;

} // namespace

void SoundManagerSettings::Describe(Fields& fields) {
    ForEachMember([&fields](std::string_view name, auto& member) {
        fields(name, member);
        // A volume is a share of the track's full volume.
        if constexpr (std::same_as<std::remove_cvref_t<decltype(member)>, float>)
            fields.InRange(0, 1);
    });
}

// The result holds references into this object, so a write through it changes the settings, and it
// must not outlive them. Sfx leaves the switch to reach the last return, which gives every path a
// result.
SoundManagerSettings::Track SoundManagerSettings::Of(SoundManagerTracks track) {
    switch (track) {
    case Master:
        return {MasterVolumeParameter, MasterVolume, MasterOn, MutedMasterVolume};
    case Music:
        return {MusicVolumeParameter, MusicVolume, MusicOn, MutedMusicVolume};
    case UI:
        return {UIVolumeParameter, UIVolume, UIOn, MutedUIVolume};
    case Sfx:
        break;
    }
    return {SfxVolumeParameter, SfxVolume, SfxOn, MutedSfxVolume};
}

void SoundManagerSettingsInfo::Describe(Fields& fields) {
    fields("MasterAudioMixerGroup", MasterAudioMixerGroup);
    fields("MusicAudioMixerGroup", MusicAudioMixerGroup);
    fields("SfxAudioMixerGroup", SfxAudioMixerGroup);
    fields("UIAudioMixerGroup", UIAudioMixerGroup);
    fields("Settings", Settings);
}

void SoundManagerSettingsInfo::SaveSoundSettings() const {
    SaveLoadAudioSettings::Save(Settings, m_saveFileName);
}

// The file's settings replace all members, including OverrideMixerSettings and AutoSave.
// ApplyTrackVolumes therefore checks the override again, with the value just loaded.
void SoundManagerSettingsInfo::LoadSoundSettings() {
    if (!Settings.OverrideMixerSettings)
        return;
    if (const std::optional<SoundManagerSettings> saved = SaveLoadAudioSettings::Load(m_saveFileName)) {
        Settings = *saved;
        ApplyTrackVolumes();
    }
}

void SoundManagerSettingsInfo::ResetSoundSettings() const {
    SaveLoadAudioSettings::DeleteSave(m_saveFileName);
}

void SoundManagerSettingsInfo::SaveIfAutomatic() const {
    if (Settings.AutoSave)
        SaveSoundSettings();
}

void SoundManagerSettingsInfo::SetTrackVolume(SoundManagerTracks track, float volume) {
    const SoundManagerSettings::Track settings = Settings.Of(track);
    // The logarithm of 0 has no finite value, so zero and negative volumes become 0.0001, which is
    // -80 dB.
    settings.volume = volume > 0 ? volume : SoundManagerSettings::_minimalVolume;
    TargetAudioMixer().SetDecibels(settings.parameter, NormalizedToMixerVolume(settings.volume));
    SaveIfAutomatic();
}

float SoundManagerSettingsInfo::GetTrackVolume(SoundManagerTracks track) {
    const std::optional<float> decibels = TargetAudioMixer().Decibels(Settings.Of(track).parameter);
    // A missing parameter reads as 1 dB, which comes out as a volume of about 1.12.
    return MixerVolumeToNormalized(decibels.value_or(kUnknownTrackDecibels));
}

void SoundManagerSettingsInfo::GetTrackVolumes() {
    for (const SoundManagerTracks track : kTracks)
        Settings.Of(track).volume = GetTrackVolume(track);
}

void SoundManagerSettingsInfo::ApplyTrackVolumes() {
    if (!Settings.OverrideMixerSettings)
        return;
    for (const SoundManagerTracks track : kTracks) {
        const SoundManagerSettings::Track settings = Settings.Of(track);
        // A track that is off is silenced in the mixer only. Its stored volume stays as it was,
        // ready for when the track is on again.
        const float decibels = settings.isOn ? NormalizedToMixerVolume(settings.volume) : AudioMixer::kMinDecibels;
        TargetAudioMixer().SetDecibels(settings.parameter, decibels);
    }
    SaveIfAutomatic();
}

MixerGroup SoundManagerSettingsInfo::GroupOf(SoundManagerTracks track) const {
    switch (track) {
    case Sfx:
        return SfxAudioMixerGroup;
    case Music:
        return MusicAudioMixerGroup;
    case UI:
        return UIAudioMixerGroup;
    case Master:
        break;
    }
    return MasterAudioMixerGroup;
}

float SoundManagerSettingsInfo::NormalizedToMixerVolume(float volume) {
    // Needs a volume above 0. For example, 1 gives 0 dB, 0.5 gives about -6 dB and 0.1 gives -20
    // dB.
    return 20 * std::log10(volume);
}

float SoundManagerSettingsInfo::MixerVolumeToNormalized(float decibels) {
    // The inverse of NormalizedToMixerVolume: -20 dB gives 0.1 again.
    return std::pow(10.0f, decibels / 20);
}

} // namespace Zorvik
