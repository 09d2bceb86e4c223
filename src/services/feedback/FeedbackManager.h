#pragma once

#include "core/settings/Feedback.h"
#include "services/sound/PlaySoundOptions.h"

namespace Zorvik {

/// Carries out feedbacks. A reaction whose manager is absent is skipped.
class FeedbackManager {
public:
    static constexpr int kNoQueue = -1;

    /// One request.
    struct FeedbackSettings {
        bool playHaptic = false;
        HapticPreset haptic = HapticPreset::None;
        bool playSound = false;
        Ref<SoundInfo> sound;
        std::optional<PlaySoundOptions> soundOptions;
        int playSFXQueue = kNoQueue;
        bool shakeScreen = false;
        ShakePreset shake = ShakePreset::None;
        bool flashScreen = false;
        Color flashColor = kWhite;
        float flashDuration = 0;
    };

    static void PlayFeedback(const FeedbackSettings& settings);
};

} // namespace Zorvik
