/*
 * Drives a building site's display through its whole life. Show places the effect and the bubble
 * at the target and starts the hammer, then OnTimeChanged feeds the fill, the countdown, the
 * sounds and the skip button. OnInit ends it by shrinking both away and, if the game configuration
 * leaves building to the player, growing the ground marker. The skip button runs a rewarded video
 * and reports success through onSkip, leaving the timer itself to whoever listens.
 */
#include "stations/unlocking/RenovationInteractableVisual.h"

#include "core/settings/GameConfig.h"
#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/unlocking/RenovationInteractable.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {
namespace {

constexpr float kBubbleHeight = 2.5f;
constexpr float kBubbleDuration = 0.5f;
constexpr float kSiteDuration = 0.33f;
constexpr float kHammerAngle = 10;
constexpr float kHammerSwing = 0.25f;
constexpr float kHammerPause = 0.15f;
/// With no more seconds left than this, a video is not worth watching.
constexpr float kMinSkippableTime = 30;

void GrowIn(Transform& grown) {
    grown.SetObjectActive(true);
    // The scale held at the call is the one to grow back to; From then starts the tween at zero.
    Tween::Scale(grown, grown.LocalScale(), kBubbleDuration).From(0.0f).SetEase(Ease::OutBack);
}

Tween ShrinkAway(Transform& shrunk, float duration, Ease ease) {
    // A grow-in that is still running would otherwise keep writing the same scale as the shrink.
    Tween::KillAll(shrunk);
    return Tween::Scale(shrunk, 0.0f, duration).SetEase(ease);
}

} // namespace

void RenovationInteractableVisual::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("bubbleTransform", bubbleTransform);
    fields.Required("titleText", titleText);
    fields.Required("renovationTimeText", renovationTimeText);
    fields.Required("renovationFill", renovationFill);
    fields("upIconContainer", upIconContainer);
    fields.Required("hammerIconContainer", hammerIconContainer);
    fields.Required("m_groundVisualContainer", m_groundVisualContainer);
    fields("m_groundVisualSize", m_groundVisualSize);
    fields.Required("m_renovationFX", m_renovationFX);
    fields("m_hammerSound", m_hammerSound);
    fields("m_readySound", m_readySound);
    fields.Required("m_skipBtn", m_skipBtn);
    fields.Required("m_skipParticles", m_skipParticles);
}

void RenovationInteractableVisual::OnCreate() {
    Hide();
    m_skipBtn->onClick.Add(this, &RenovationInteractableVisual::OnClickSkipBtn);
}

void RenovationInteractableVisual::Show(std::string_view displayName, const Transform& target) {
    m_groundVisualContainer->SetActive(false);
    m_renovationFX->GetTransform().SetPosition(target.Position());
    GrowIn(m_renovationFX->GetTransform());
    m_renovationFX->Play();

    bubbleTransform->SetPosition(target.Position() + kUp * kBubbleHeight);
    GrowIn(*bubbleTransform);
    canvas->SetEnabled(true);
    // The right anchor at 0 leaves the fill with no width; OnTimeChanged moves it towards 1.
    renovationFill->GetRect().SetAnchorMax({0, 1});
    titleText->SetText(displayName);
    StartHammerSequence();
}

void RenovationInteractableVisual::StartHammerSequence() {
    const Tween swing = Tween::LocalRotate(hammerIconContainer, FromEuler(kForward * kHammerAngle), kHammerSwing);
    m_hammerSeq.Kill();
    // One pass takes 0.25 s of swing and 0.15 s of rest, 0.4 s in all, and the yoyo loop then
    // plays it backwards.
    m_hammerSeq = Tween::Sequence(this).Append(swing.SetEase(Ease::OutSine)).AppendInterval(kHammerPause);
    m_hammerSeq.SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void RenovationInteractableVisual::OnTimeChanged(float seconds, float initialTimer) {
    // With 15 of 60 seconds left the fill is 1 - 0.25 = 0.75. A zero initial timer counts as
    // finished, which avoids dividing by it.
    renovationFill->GetRect().SetAnchorMax({initialTimer > 0 ? 1 - seconds / initialTimer : 1, 1});
    // Set before the early return below, so a change of the canvas shows on the next call and not
    // on the next whole second. Exactly 30 seconds left already hides the button.
    m_skipBtn->SetObjectActive(canvas->IsEnabled() && seconds > kMinSkippableTime);

    const float whole = std::ceil(seconds);
    // The exchange stores the new value and returns the old one. Going from 12.3 to 12.1 gives 13
    // both times and stops here, so sound and texts follow whole seconds.
    if (std::exchange(m_shownSeconds, whole) == whole)
        return;
    PlayWithinEarshot(whole > 0 ? m_hammerSound : m_readySound, m_renovationFX->GetTransform());
    renovationTimeText->SetText(MathHelper::TimeDisplay(whole));
    // The label promises no more than the time that is left.
    m_skipBtn->SetTitleText("Skip " + MathHelper::TimeDisplay(std::min(whole, RenovationInteractable::kVideoSkip)));
}

void RenovationInteractableVisual::OnClickSkipBtn() {
    if (!AdsManager::rewardedIsAvailable())
        return;
    const auto onVideoEnded = [this](RewardedVideoEvent result) {
        // A video that ends with any other result skips nothing.
        if (result != RewardedVideoEvent::Rewarded)
            return;
        onSkip();
        m_skipParticles->Play();
    };
    AdsManager::ShowRewardedVideo({this, onVideoEnded}, "SkipRenovation");
}

void RenovationInteractableVisual::OnInit() {
    // The hammer keeps swinging until the bubble has shrunk, as PutAwayBubble runs on completion.
    ShrinkAway(*bubbleTransform, kBubbleDuration, Ease::InBack)
        .OnComplete({this, &RenovationInteractableVisual::PutAwayBubble});
    const auto clearSite = [this] { m_renovationFX->SetObjectActive(false); };
    ShrinkAway(m_renovationFX->GetTransform(), kSiteDuration, Ease::OutSine).OnComplete({this, clearSite});
    if (GameConfig::current().game.buildStructureAutomaticallyAfterBuy)
        return;
    m_groundVisualContainer->SetActive(true);
    Tween::Scale(m_groundVisualContainer->GetTransform(), m_groundVisualSize, kSiteDuration)
        .From(0.0f)
        .SetEase(Ease::OutSine);
}

void RenovationInteractableVisual::PutAwayBubble() {
    m_hammerSeq.Kill();
    // Killing the loop leaves the hammer at whatever tilt it had, so the next swing needs it set
    // upright.
    hammerIconContainer->SetLocalRotation({});
    bubbleTransform->SetObjectActive(false);
}

// Leaves the bubble and the effect alone; OnInit is what puts those away.
void RenovationInteractableVisual::Hide() {
    canvas->SetEnabled(false);
    m_skipBtn->SetObjectActive(false);
    m_groundVisualContainer->SetActive(false);
}

} // namespace Zorvik
