/*
 * Turns a Feedback's settings into a single request to FeedbackManager. Play is PlayQueue with
 * kNoQueue, and both forms of PlayQueue end in Request, where a reaction is switched on only if
 * the caller's flags ask for it and its setting is not empty.
 */
#include "core/settings/Feedback.h"

#include "engine/content/Fields.h"
#include "services/feedback/FeedbackManager.h"
#include "services/sound/SoundInfo.h"

namespace Zorvik {

namespace {

void Request(const Feedback& feedback, const std::optional<PlaySoundOptions>& soundOptions, int queueIndex,
             FeedbackFlags flags) {
    // For example, the Flash flag with a flashDuration of 0 requests no flash, and a duration of 2
    // without the flag requests none either.
    FeedbackManager::PlayFeedback({
        .playHaptic = HasAnyFlag(flags, FeedbackFlags::Haptic) && feedback.haptic != HapticPreset::None,
        .haptic = feedback.haptic,
        .playSound = HasAnyFlag(flags, FeedbackFlags::Sound) && feedback.sound,
        .sound = feedback.sound,
        .soundOptions = soundOptions,
        .playSFXQueue = queueIndex,
        .shakeScreen = HasAnyFlag(flags, FeedbackFlags::Shake) && feedback.shake != ShakePreset::None,
        .shake = feedback.shake,
        .flashScreen = HasAnyFlag(flags, FeedbackFlags::Flash) && feedback.flashDuration > 0,
        .flashColor = feedback.flashColor,
        .flashDuration = feedback.flashDuration,
    });
}

} // namespace

void Feedback::Describe(Fields& fields) {
    fields("haptic", haptic);
    fields("sound", sound);
    fields("shake", shake);
    fields("flashColor", flashColor);
    // Zero has to stay in the range, since it is how a flash is turned off.
    fields("flashDuration", flashDuration).InRange(0, 10);
}

void Feedback::Play(FeedbackFlags flags) const {
    PlayQueue(FeedbackManager::kNoQueue, flags);
}

void Feedback::Play(const PlaySoundOptions& soundOptions, FeedbackFlags flags) const {
    PlayQueue(soundOptions, FeedbackManager::kNoQueue, flags);
}

void Feedback::PlayQueue(int queueIndex, FeedbackFlags flags) const {
    // An empty optional tells the manager that no options were given, as distinct from default
    // ones.
    Request(*this, std::nullopt, queueIndex, flags);
}

void Feedback::PlayQueue(const PlaySoundOptions& soundOptions, int queueIndex, FeedbackFlags flags) const {
    Request(*this, soundOptions, queueIndex, flags);
}

} // namespace Zorvik
