#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Ease.h"
#include "services/sound/SoundManagerTracks.h"

namespace Zorvik {

/// How one sound is played. Times are in seconds.
struct PlaySoundOptions {
    static PlaySoundOptions Default() { return {}; }
    static PlaySoundOptions FadeIn() { return {.Fade = true}; }
    static PlaySoundOptions Keep() { return {.ForceKeepSource = true}; }
    static PlaySoundOptions ThreeDimensional() {
        return {.SpatialBlend = 1, .RolloffMode = Rolloff::Linear, .MinDistance = 1, .MaxDistance = 5};
    }

    SoundManagerTracks SoundManagerTrack = SoundManagerTracks::Sfx;
    Vec3 Location{0};
    bool Loop = false;
    float Volume = 1;
    int ID = 0;
    bool Fade = false;
    float FadeInitialVolume = 0;
    float FadeDuration = 1;
    Ease FadeEase = Ease::InOutSine;
    /// Goes on through scene loads.
    bool Persistent = false;
    /// The pooled source is not given back after the clip.
    bool ForceKeepSource = false;
    /// Plays on this source instead of a pooled one.
    Ref<AudioSource> RecycleAudioSource{};
    /// Takes the place of the track's group.
    std::optional<MixerGroup> AudioGroup{};
    float Pitch = 1;
    float PanStereo = 0;
    float SpatialBlend = 0;
    bool SoloAllTracks = false;
    bool AutoUnSoloOnEnd = false;
    // These six change nothing that can be heard: our mixer has no effects, reverb or Doppler shift, and voices to
    // spare.
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    int Priority = 128;
    float ReverbZoneMix = 1;
    float DopplerLevel = 1;

    int Spread = 0;
    Rolloff RolloffMode = Rolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;
    float Delay = 0;
};

} // namespace Zorvik
