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

float FadeDuration() {
    return GameConfig::current().ui.fadeTransitionDuration;
}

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
    m_blockModal->SetActive(true);
    m_tween = tween.SetDelay(delay).OnComplete({this, [this, onComplete] { FinishCover(onComplete); }});
}

void BaseFadeEffect::Reveal(Tween tween, float delay, const Callback<>& onComplete) {
    m_tween = tween.SetDelay(delay).OnComplete({this, [this, onComplete] { FinishReveal(onComplete); }});
}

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
    // From just past the corners, so that the whole of the closing is seen rather than spent off the screen.
    const float open = OpenScale();
    if (m_logoRectTfm->LocalScale().x > open)
        m_logoRectTfm->SetLocalScale(open);
    Cover(Tween::Scale(m_logoRectTfm, kClosedLogoScale, FadeDuration()).SetEase(Ease::InOutSine), fadeDelay,
          onComplete);
    // The crossing rises over the last of the closing, so that the cover never sits empty: the porthole sinks into
    // the sea as it shuts.
    if (m_coverArt)
        m_coverArt->SetVisible(true, {}, fadeDelay + std::max(0.0f, FadeDuration() - m_coverArt->ShowDuration()));
}

void LogoFade::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    // The crossing fades away over the opening porthole, which grows all the way and no further than the corners.
    if (m_coverArt)
        m_coverArt->SetVisible(false, {}, fadeDelay);
    Reveal(Tween::Scale(m_logoRectTfm, OpenScale(), FadeDuration()).SetEase(Ease::InOutSine), fadeDelay, onComplete);
}

void LogoFade::ShowCoverArt(bool isShown) const {
    if (m_coverArt)
        m_coverArt->SetVisible(isShown, true);
}

float LogoFade::OpenScale() const {
    const RectTransform& hole = *m_logoRectTfm;
    const RectTransform* cover = hole.GetObject().Parent() ? RectTransform::Of(*hole.GetObject().Parent()) : nullptr;
    const float radius = hole.Size().x / 2;
    if (!cover || radius <= 0)
        return m_scaleMax;
    const Vec2 middle(hole.LocalPosition());
    const Rect area = cover->LocalRect();
    float farthest = 0;
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)})
        farthest = std::max(farthest, glm::distance(middle, corner));
    // A little beyond, for the soft edge and the smoothing.
    return std::min(m_scaleMax, farthest * 1.04f / radius);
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
    Tween::KillAll(m_rawImg);
    m_rawImg->renderAlpha = 1;
    m_rawImg->color = kClear;
    StartRoutine(Freeze(fadeDelay, onComplete));
}

Routine FreezeScreenFade::Freeze(float delay, Callback<> onComplete) {
    if (delay > 0)
        co_await Seconds(delay);
    co_await EndOfFrame();
    m_rawImg->texture = Rendering::CaptureScreen();
    m_rawImg->color = kWhite;
    FadeManager::isFading = true;
    m_blockModal->SetActive(true);
    FinishCover(onComplete);
}

void FreezeScreenFade::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    Begin();
    const float duration = GameConfig::current().ui.freezeFrameTransitionDuration;
    Tween::KillAll(m_rawImg);
    Tween::Member(m_rawImg, m_rawImg->renderAlpha, 0, duration).SetEase(Ease::Linear).SetRealTime();
    Reveal(Tween::Timer(this, duration).SetRealTime(), fadeDelay, onComplete);
}

void FreezeScreenFade::FinishReveal(const Callback<>& onComplete) {
    FadeManager::isFading = false;
    m_rawImg->texture.reset();
    BaseFadeEffect::FinishReveal(onComplete);
}

} // namespace Zorvik
