#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/content/Asset.h"
#include "services/sound/SoundManagerTracks.h"

#include <string>

namespace Zorvik {

/// The volume of each track, where 1 is 0 dB. The muted values are in decibels: what a track had before it was muted.
struct SoundManagerSettings {
    static constexpr float _minimalVolume = 0.0001f;
    static constexpr float _maxVolume = 10;
    static constexpr float _defaultVolume = 1;

    /// The members that belong to one track.
    struct Track {
        const std::string& parameter;
        float& volume;
        bool& isOn;
        float& mutedDecibels;
    };

    void Describe(Fields& fields);
    Track Of(SoundManagerTracks track);
    bool operator==(const SoundManagerSettings&) const = default;

    /// Calls `visit(name, member)` for every member, in the order of the settings file.
    void ForEachMember(auto&& visit) {
        visit("OverrideMixerSettings", OverrideMixerSettings);
        visit("MasterVolumeParameter", MasterVolumeParameter);
        visit("MusicVolumeParameter", MusicVolumeParameter);
        visit("SfxVolumeParameter", SfxVolumeParameter);
        visit("UIVolumeParameter", UIVolumeParameter);
        visit("MasterVolume", MasterVolume);
        visit("MasterOn", MasterOn);
        visit("MutedMasterVolume", MutedMasterVolume);
        visit("MusicVolume", MusicVolume);
        visit("MusicOn", MusicOn);
        visit("MutedMusicVolume", MutedMusicVolume);
        visit("SfxVolume", SfxVolume);
        visit("SfxOn", SfxOn);
        visit("MutedSfxVolume", MutedSfxVolume);
        visit("UIVolume", UIVolume);
        visit("UIOn", UIOn);
        visit("MutedUIVolume", MutedUIVolume);
        visit("AutoLoad", AutoLoad);
        visit("AutoSave", AutoSave);
    }

    bool OverrideMixerSettings = true;
    std::string MasterVolumeParameter = "MasterVolume";
    std::string MusicVolumeParameter = "MusicVolume";
    std::string SfxVolumeParameter = "SfxVolume";
    std::string UIVolumeParameter = "UIVolume";
    float MasterVolume = _defaultVolume;
    bool MasterOn = true;
    float MutedMasterVolume = 0;
    float MusicVolume = _defaultVolume;
    bool MusicOn = true;
    float MutedMusicVolume = 0;
    float SfxVolume = _defaultVolume;
    bool SfxOn = true;
    float MutedSfxVolume = 0;
    float UIVolume = _defaultVolume;
    bool UIOn = true;
    float MutedUIVolume = 0;
    bool AutoLoad = true;
    bool AutoSave = false;
};

/// Ties the tracks to the mixer, and keeps their volumes in step with it and with the settings file.
class SoundManagerSettingsInfo : public Asset {
public:
    static constexpr std::string_view m_saveFileName = "sound.settings";

    void Describe(Fields& fields) override;

    void SaveSoundSettings() const;
    /// Takes and applies the file's settings, if there is a readable file.
    void LoadSoundSettings();
    /// Deletes the file.
    void ResetSoundSettings() const;
    void SaveIfAutomatic() const;

    void SetTrackVolume(SoundManagerTracks track, float volume);
    /// What the mixer has now.
    float GetTrackVolume(SoundManagerTracks track);
    /// Copies the four volumes from the mixer into the settings.
    void GetTrackVolumes();
    /// Copies the four volumes from the settings into the mixer, silencing the tracks that are off.
    void ApplyTrackVolumes();
    MixerGroup GroupOf(SoundManagerTracks track) const;

    static float NormalizedToMixerVolume(float volume);
    static float MixerVolumeToNormalized(float decibels);
    static AudioMixer& TargetAudioMixer() { return AudioMixer::Get(); }

    MixerGroup MasterAudioMixerGroup = MixerGroup::Master;
    MixerGroup MusicAudioMixerGroup = MixerGroup::Music;
    MixerGroup SfxAudioMixerGroup = MixerGroup::Sfx;
    MixerGroup UIAudioMixerGroup = MixerGroup::UI;
    SoundManagerSettings Settings;
};

} // namespace Zorvik
