/*
 * Turns one settings record into up to four independent reactions: haptic, sound, camera shake and
 * flash. Haptics go through a static call, while the other three need a live manager instance.
 */
#include "services/feedback/FeedbackManager.h"

#include "services/feedback/FXManager.h"
#include "services/feedback/VibrationManager.h"
#include "services/sound/SoundManager.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {

void FeedbackManager::PlayFeedback(const FeedbackSettings& settings) {
    // A request is not a promise: VibrationManager may still drop the haptic if it follows another
    // too closely.
    if (settings.playHaptic)
        VibrationManager::Haptic(settings.haptic);

    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && settings.playSound) {
        // Options left unset fall back to the defaults, so a caller can name just a sound.
        const PlaySoundOptions options = settings.soundOptions.value_or(PlaySoundOptions::Default());
        // Any value other than kNoQueue (-1), 0 included, is passed on as a queue.
        if (settings.playSFXQueue == kNoQueue)
            sounds->PlaySound(settings.sound, options);
        else
            sounds->PlaySfxQueue(settings.sound, settings.playSFXQueue, options);
    }

    if (const Ref<CameraManager> cameras = CameraManager::Instance(); cameras && settings.shakeScreen)
        cameras->Shake(settings.shake);

    if (const Ref<FXManager> effects = FXManager::Instance(); effects && settings.flashScreen)
        effects->Flash(settings.flashColor, settings.flashDuration);
}

} // namespace Zorvik
