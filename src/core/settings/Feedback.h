#pragma once

#include "core/settings/FeedbackFlags.h"
#include "core/settings/ShakePreset.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/platform/Haptics.h"

namespace Zorvik {

class SoundInfo;
struct PlaySoundOptions;

/// Up to four reactions to something that happens: a vibration, a sound, a camera shake and a flash.
struct Feedback {
    void Describe(Fields& fields);

    void Play(FeedbackFlags flags = FeedbackFlags::Everything) const;
    void Play(const PlaySoundOptions& soundOptions, FeedbackFlags flags = FeedbackFlags::Everything) const;
    /// Sends the sound through a numbered queue, which thins out bursts.
    void PlayQueue(int queueIndex, FeedbackFlags flags = FeedbackFlags::Everything) const;
    void PlayQueue(const PlaySoundOptions& soundOptions, int queueIndex,
                   FeedbackFlags flags = FeedbackFlags::Everything) const;

    HapticPreset haptic = HapticPreset::None;
    Ref<SoundInfo> sound;
    ShakePreset shake = ShakePreset::None;
    Color flashColor = kWhite;
    /// Seconds that the flash takes to fade; 0 is no flash.
    float flashDuration = 0;
};

} // namespace Zorvik
