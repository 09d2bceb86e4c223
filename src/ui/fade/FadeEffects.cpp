/*
 * Covers and uncovers the screen in three ways: a fading image, a shrinking opening and a frozen
 * frame. A fade starts with Begin, which drops the previous tween, and then passes its own tween
 * to Cover or Reveal. Those end in FinishCover or FinishReveal, which run the caller's callback
 * and then the FadeManager event. The block modal switched on while covering stays on until the
 * reveal has finished.
 */
#include "ui/fade/FadeEffects.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/fade/FadeManager.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

namespace {

constexpr float kClosedLogoScale = 0.00001f;
/// Where, in the closing, the crossing begins to rise: the out-cubic porthole is a pinhole for its last third.
constexpr float kCoverArtRisesAt = 0.4f;
/// Where, in the opening, the crossing begins to sink: the in-cubic porthole stays a pinhole for its first quarter.
constexpr float kCoverArtSinksAt = 0.25f;

float FadeDuration() {
    return GameConfig::current().ui.fadeTransitionDuration;
}

// Copied and cleared before the call, so a subscriber that adds itself again, or starts another
// fade, is kept for the next time instead of being wiped or run in this round.
void RaiseOnce(Event<>& event) {
    const Event<> subscribers = event;
    event.Clear();
    subscribers();
}

} // namespace

void BaseFadeEffect::Describe(Fields& fields) {
    fields.Required("m_blockModal", m_blockModal);
}

void BaseFadeEffect::Begin() {
    m_tween.Kill();
    SetObjectActive(true);
}

void BaseFadeEffect::Cover(Tween tween, float delay, const Callback<>& onComplete) {
    // On from the start, so it is already active during the delay.
    m_blockModal->SetActive(true);
    // The callback is captured by value because the caller's reference may be gone when the tween
    // ends.
    m_tween = tween.SetDelay(delay).OnComplete({this, [this, onComplete] { FinishCover(onComplete); }});
}

void BaseFadeEffect::Reveal(Tween tween, float delay, const Callback<>& onComplete) {
    // FinishReveal is virtual, so an effect with its own cleanup has it run here.
    m_tween = tween.SetDelay(delay).OnComplete({this, [this, onComplete] { FinishReveal(onComplete); }});
}

// Leaves the object and the modal active: the screen stays covered until a reveal.
void BaseFadeEffect::FinishCover(const Callback<>& onComplete) {
    onComplete();
    RaiseOnce(FadeManager::onFadeInFinishedAction);
}

void BaseFadeEffect::FinishReveal(const Callback<>& onComplete) {
    // Before the callbacks, which may start the next fade.
    m_blockModal->SetActive(false);
    SetObjectActive(false);
    onComplete();
    RaiseOnce(FadeManager::onFadeOutFinishedAction);
}

void SimpleFade::Describe(Fields& fields) {
    BaseFadeEffect::Describe(fields);
    fields.Required("m_image", m_image);
}

void SimpleFade::ShowBlackScreen() {
    Begin();
    m_image->color.a = 1;
}

void SimpleFade::FadeIn(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    Cover(UiTween::Fade(m_image, 1, FadeDuration()).SetEase(Ease::Linear), fadeDelay, onComplete);
}

void SimpleFade::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    Reveal(UiTween::Fade(m_image, 0, FadeDuration()).SetEase(Ease::Linear), fadeDelay, onComplete);
}

void LogoFade::Describe(Fields& fields) {
    BaseFadeEffect::Describe(fields);
    fields("m_scaleMax", m_scaleMax);
    fields.Required("m_logoRectTfm", m_logoRectTfm);
    fields("m_coverArt", m_coverArt);
}

void LogoFade::ShowBlackScreen() {
    Begin();
    ShowCoverArt(false);
    m_logoRectTfm->SetLocalScale(m_scaleMax);
}

void LogoFade::FadeIn(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    ShowCoverArt(false);
    // Out-cubic has done 1 - 0.6³, about 78%, of the way at 0.4 of the time. From scale 6 the
    // opening is then near 1.3 as the picture starts to rise.
    Cover(Tween::Scale(m_logoRectTfm, kClosedLogoScale, FadeDuration()).SetEase(Ease::OutCubic), fadeDelay, onComplete);
    // The crossing rises as the porthole narrows, so that the cover never sits empty: the porthole sinks into the sea
    // as it shuts.
    if (m_coverArt)
        m_coverArt->SetVisible(true, {}, fadeDelay + kCoverArtRisesAt * FadeDuration());
}

void LogoFade::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    // The crossing stays while the porthole is still a pinhole, and fades away as it widens.
    if (m_coverArt)
        m_coverArt->SetVisible(false, {}, fadeDelay + kCoverArtSinksAt * FadeDuration());
    // In-cubic has done only 0.25³, about 1.6%, of the way at a quarter of the time, so the
    // opening is near 0.09 of its 6 when the picture starts to sink.
    Reveal(Tween::Scale(m_logoRectTfm, m_scaleMax, FadeDuration()).SetEase(Ease::InCubic), fadeDelay, onComplete);
}

void LogoFade::ShowCoverArt(bool isShown) const {
    if (m_coverArt)
        m_coverArt->SetVisible(isShown, true);
}

void FreezeScreenFade::Describe(Fields& fields) {
    BaseFadeEffect::Describe(fields);
    fields.Required("m_rawImg", m_rawImg);
}

void FreezeScreenFade::ShowBlackScreen() {
    Begin();
    m_rawImg->color.a = 1;
}

void FreezeScreenFade::FadeIn(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    // FadeOut's alpha tween is not held in `m_tween`, so Begin does not stop it.
    Tween::KillAll(m_rawImg);
    // A finished FadeOut leaves this at 0, which would hide the new frame.
    m_rawImg->renderAlpha = 1;
    // Transparent until the capture is done, so the image does not end up in its own picture.
    m_rawImg->color = kClear;
    StartRoutine(Freeze(fadeDelay, onComplete));
}

// Takes the callback by value, since the routine outlives the call that started it.
Routine FreezeScreenFade::Freeze(float delay, Callback<> onComplete) {
    if (delay > 0)
        co_await Seconds(delay);
    // The frame has to be fully drawn before it can be captured.
    co_await EndOfFrame();
    m_rawImg->texture = Rendering::CaptureScreen();
    m_rawImg->color = kWhite;
    // Set only once the frame is held, and cleared in FinishReveal.
    FadeManager::isFading = true;
    m_blockModal->SetActive(true);
    FinishCover(onComplete);
}

void FreezeScreenFade::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    const float duration = GameConfig::current().ui.freezeFrameTransitionDuration;
    Tween::KillAll(m_rawImg);
    Tween::Member(m_rawImg, m_rawImg->renderAlpha, 0, duration).SetEase(Ease::Linear).SetRealTime();
    // The timer draws nothing. It runs as long as the alpha tween above and gives Reveal something
    // whose end triggers FinishReveal.
    Reveal(Tween::Timer(this, duration).SetRealTime(), fadeDelay, onComplete);
}

void FreezeScreenFade::FinishReveal(const Callback<>& onComplete) {
    // Before the base version, whose callbacks then find `isFading` false and the captured frame
    // released.
    FadeManager::isFading = false;
    m_rawImg->texture.reset();
    BaseFadeEffect::FinishReveal(onComplete);
}

} // namespace Zorvik
