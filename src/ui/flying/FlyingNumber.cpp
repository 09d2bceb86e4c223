/*
 * Animates one floating value through showing, resting and fading out, and folds later gains into
 * it while it is still playing. On a free number DoAnimation starts PlayingCR, which hands on to
 * IdleCR and HideCR and ends in Release. On a playing number it stops that chain, adds the value
 * and starts again at IdleCR. The icon or merge key has to be set beforehand, since the animation
 * itself never sets it. UIFlyingNumber keeps this flow and replaces only the steps that move,
 * fade, dress and switch the number.
 */
#include "ui/flying/FlyingNumber.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/counters/CounterDisplay.h"

namespace Zorvik {

namespace {

/// Keeps the keys of icons clear of those that callers choose.
constexpr int kFirstIconKey = 1 << 20;
constexpr float kExtraIdleAfterMerge = 0.2f;
// Below this text alpha a fading number takes no more gains, and the next one goes to another
// number.
constexpr float kLeastMergeableAlpha = 0.2f;
/// From zero there is no ratio to go by.
constexpr float kLargestJumpFromZero = 3;

// Shared by all numbers. Icons are only ever appended, so an index, and the key made from it,
// stays valid once given out.
Static<std::vector<Ref<Sprite>>> s_keyedIcons;

// If either is null the renderer keeps the sprite it has.
void SetSprite(const auto& renderer, const Ref<Sprite>& sprite) {
    if (renderer && sprite)
        renderer->sprite = sprite;
}

/// The outline carries the icon; without one there is only the icon to switch.
void SetShown(const Ref<Component>& outline, const Ref<Component>& icon, bool visible) {
    if (const Ref<Component> top = outline ? outline : icon)
        top->SetObjectActive(visible);
}

void Place(const Ref<ParticleSystem>& particles, Vec3 position) {
    if (particles)
        particles->GetTransform().SetLocalPosition(position);
}

} // namespace

int FlyingNumber::MergeIndexOf(const Ref<Sprite>& icon) {
    if (!Contains(*s_keyedIcons, icon))
        s_keyedIcons->push_back(icon);
    // The first icon gets 1048576 and the second 1048577; asking again for the same icon gives the
    // same key.
    return kFirstIconKey + IndexOf(*s_keyedIcons, icon);
}

void FlyingNumber::Describe(Fields& fields) {
    fields("m_rectTfm", m_rectTfm);
    fields("m_movedTfm", m_movedTfm);
    fields("m_outlineSpriteRdr", m_outlineSpriteRdr);
    fields("m_iconSpriteRdr", m_iconSpriteRdr);
    fields.Required("m_counterDisplay", m_counterDisplay);
    fields.Required("m_counterText", m_counterText);
}

void FlyingNumber::OnDisable() {
    // Release clears isPlaying before it switches the object off, so when Release itself is what
    // disables the object, this check keeps it from running twice.
    if (isPlaying)
        Release();
}

Ref<Transform> FlyingNumber::MovedTfm() const {
    return m_rectTfm ? Ref<Transform>(m_rectTfm) : m_movedTfm;
}

std::string FlyingNumber::Prefix() const {
    // Zero and negative values get no plus. The result depends on m_currentValue, so that must be
    // updated before Style() is called.
    return config.addPlusPrefixIfPositive && m_currentValue > 0 ? config.prefix + "+" : config.prefix;
}

CounterStyle FlyingNumber::Style() const {
    return {Prefix(), config.suffix, config.useEngineeringNotation, config.stringFormat};
}

void FlyingNumber::SetIconAndMergeIndex(CurrencyType currency) {
    const Currency& asset = Currency::Of(currency);
    SetIconAndMergeIndex(asset.outline, asset.icon);
}

void FlyingNumber::SetIconAndMergeIndex(const Ref<Sprite>& outline, const Ref<Sprite>& icon) {
    SetIconVisible(true);
    SetSprites(outline, icon);
    m_mergeIndex = MergeIndexOf(icon);
}

void FlyingNumber::DisableIconAndSetMergeIndex(int mergeIndex) {
    SetIconVisible(false);
    m_mergeIndex = mergeIndex;
}

void FlyingNumber::DoAnimation(float newValue, float yOffset, bool blink, bool playPS) {
    // Release left a free number switched off, so it is switched on before anything plays.
    SetObjectEnable(true);
    if (!isPlaying) {
        m_playingCR = StartRoutine(PlayingCR(newValue, yOffset, blink, playPS));
        return;
    }
    // The old chain would otherwise go on to hide the number in the middle of the merge. A merge
    // ignores yOffset: the number keeps its resting place.
    m_playingCR.Stop();
    DoMergeAnimation(newValue, blink, playPS);
    m_playingCR = StartRoutine(IdleCR(kExtraIdleAfterMerge));
}

void FlyingNumber::SkipAndHide() {
    m_playingCR.Stop();
    // The value stays, and the number counts as playing until the fade ends. While its text is
    // visible enough it can still be merged into.
    m_playingCR = StartRoutine(HideCR());
}

void FlyingNumber::ResetAtHiddenState(float yOverlapOffset, bool playPS) {
    // A glide left from the last use would overwrite the positions set below.
    m_moveTween.Kill();
    m_idlePosition = {0, yOverlapOffset, 0};
    // In each pair x is the low end and y the high end. The random shift moves the resting place
    // itself, on top of the overlap offset.
    if (config.rndXMinMaxOffset != Vec2(0) || config.rndYMinMaxOffset != Vec2(0)) {
        m_idlePosition.x += Random::Range(config.rndXMinMaxOffset.x, config.rndXMinMaxOffset.y);
        m_idlePosition.y += Random::Range(config.rndYMinMaxOffset.x, config.rndYMinMaxOffset.y);
    }
    if (playPS)
        MovePSToIdlePos();
    // The start lies hiddenOffset away from the rest: resting at y 0.2 with an offset of -40, the
    // number starts at -39.8 and rises.
    MoveToNewPos(m_idlePosition + Vec3(config.hiddenOffset, 0));
    Tilt();

    // The colour to come back to after a blink is this number's, not the template's.
    for (const Ref<GraphicColorAnimation>& animation : m_counterDisplay->graphicColorAnimationList) {
        if (animation->Gfx() == m_counterText)
            animation->originalColor = config.textColor;
        animation->ResetColor(0);
    }
    // Set before the alphas are zeroed, because in a world number the text's alpha is part of its
    // colour.
    m_counterDisplay->SetTextColor(config.textColor);
    FadeAllAlphas(0, 0);
    m_counterDisplay->SetValueInstant(0, true, Style());
}

void FlyingNumber::Tilt() const {
    const Vec2 range = config.rndMinMaxAngle;
    // A zero range sets the angle to 0 instead of leaving it, which also straightens a number that
    // was tilted in its last use.
    MovedTfm()->SetLocalEuler({0, 0, range == Vec2(0) ? 0 : Random::Range(range.x, range.y)});
}

void FlyingNumber::SetBlink(bool active) const {
    // An empty optional means that no custom colour is passed on to the animation.
    const auto color = config.useAnimationCustomColor ? std::optional(config.customColorAnimation) : std::nullopt;
    for (const Ref<GraphicColorAnimation>& animation : m_counterDisplay->graphicColorAnimationList) {
        // Asking for no blink also ends one that is running, as when a plain gain merges into a
        // blinking number. Animations without a current config are left alone.
        if (active)
            animation->PlayAnimation(config.defaultColorAnimation, {}, color);
        else if (animation->CurrentConfig())
            animation->ResetColorFade();
    }
}

Routine FlyingNumber::PlayingCR(float value, float yOffset, bool blink, bool playPS) {
    ResetAtHiddenState(yOffset, playPS);
    SetBlink(blink);
    // State and flags are set before the first wait, so from here on the pool sees this number as
    // taken and open to merging.
    m_currentState = NumberState::Showing;
    isPlaying = true;
    isMergable = true;
    // When new numbers push out old ones, the fade-in takes half the time: 0.15 s for a
    // showDuration of 0.3.
    FadeAllAlphas(1, config.hideLastWhenSpawningNew ? config.showDuration / 2 : config.showDuration);
    DOMoveToIdlePos(config.showDuration, config.showEase);

    // Stored before Style() is called below, so that the plus sign fits the new value.
    m_currentValue = value;
    // Either the final value appears at once with a punch and its own burst, or UpdateValue takes
    // the counter there from the 0 set in the reset.
    if (config.forceTextBurstUpdateOnShow) {
        m_counterDisplay->SetValueInstant(value, true, Style());
        m_counterDisplay->DoPunchScale();
        if (playPS)
            PlayBurstParticle();
    } else {
        m_counterDisplay->UpdateValue(value, {}, playPS, Style());
    }
    co_await Seconds(config.showDuration);
    co_await IdleCR(0);
}

Routine FlyingNumber::IdleCR(float additionalTime) {
    m_currentState = NumberState::Idle;
    // The rest is counted only from when moving, fading and counting have all ended, so a slow
    // count does not eat into the reading time.
    co_await Until([this] {
        return !m_moveTween.IsPlaying() && !m_fadeTween.IsPlaying() && !m_counterDisplay->TextTweenIsPlaying();
    });
    co_await Seconds(config.idleDuration + additionalTime);
    co_await HideCR();
}

Routine FlyingNumber::HideCR() {
    m_currentState = NumberState::Hiding;
    FadeAllAlphas(0, config.hideDuration);
    if (!m_moveTween.IsPlaying())
        DOMoveToIdlePos(config.showDuration, config.showEase);
    for (float elapsed = 0; elapsed < config.hideDuration;) {
        // Checked every frame. A linear fade from 1 over 0.3 s passes 0.2 after about 0.24 s, and
        // gains after that no longer merge.
        if (TextAlpha() < kLeastMergeableAlpha)
            isMergable = false;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    Release();
}

// Returns the number to the pool. State is cleared before the object is switched off, for the sake
// of OnDisable, and onFinished comes last so that listeners already see this number as hidden.
void FlyingNumber::Release() {
    m_currentValue = 0;
    m_currentState = NumberState::Hidden;
    isPlaying = false;
    isMergable = false;
    m_mergeIndex = -1;
    SetObjectEnable(false);
    onFinished();
}

void FlyingNumber::DoMergeAnimation(float newValue, bool blink, bool playPS) {
    // Only a number that is fading out has to be brought back: it returns to full alpha and to its
    // resting place at once. One that is showing or idle keeps its running tweens.
    if (m_currentState == NumberState::Hiding) {
        FadeAllAlphas(1, 0);
        m_moveTween.Kill();
        MoveToNewPos(m_idlePosition);
    }
    Tilt();
    SetBlink(blink);
    // Measured against the total before the gain: 5 on top of 10 gives a ratio of 0.5. If the
    // total is zero or negative, the size of the gain decides instead, so 3 is small and 4 is not.
    const bool isSmall = m_currentValue > 0 ? newValue / m_currentValue <= m_counterDisplay->maxIncRatioToLoopUpdate
                                            : std::abs(newValue) <= kLargestJumpFromZero;
    // Added before Style() is called, so the sign follows the new total: -5 plus 8 shows as a
    // positive 3.
    m_currentValue += newValue;
    m_counterDisplay->UpdateValue(m_currentValue, {}, playPS, Style(), {},
                                  isSmall || config.forceTextBurstUpdateOnMerge);
}

void FlyingNumber::SetIconVisible(bool visible) {
    SetShown(m_outlineSpriteRdr, m_iconSpriteRdr, visible);
}

void FlyingNumber::SetSprites(const Ref<Sprite>& outline, const Ref<Sprite>& icon) {
    SetSprite(m_outlineSpriteRdr, outline);
    SetSprite(m_iconSpriteRdr, icon);
}

void FlyingNumber::MoveToNewPos(Vec3 position) {
    m_movedTfm->SetLocalPosition(position);
}

void FlyingNumber::MovePSToIdlePos() {
    Place(m_counterDisplay->burstUpdatePS, m_idlePosition);
    Place(m_counterDisplay->loopUpdatePS, m_idlePosition);
}

void FlyingNumber::FadeAllAlphas(float alpha, float duration) {
    // Two fades at once would fight over the same alphas.
    m_fadeTween.Kill();
    const TweenSequence fades = Tween::Sequence(this);
    const auto fade = [&](const auto& part) {
        // Every part is inserted at time 0, so they fade together rather than in turn. Missing
        // parts are skipped.
        if (part)
            fades.Insert(0, Tween::Member(part, part->color.a, alpha, duration).SetEase(Ease::Linear));
    };
    fade(m_outlineSpriteRdr);
    fade(m_iconSpriteRdr);
    fade(m_counterText);
    m_fadeTween = fades.SetRealTime();
    // Unlike a single tween, a sequence of no length waits for the next frame.
    if (duration == 0)
        m_fadeTween.Complete();
}

float FlyingNumber::TextAlpha() const {
    // HideCR reads this to decide when merging ends, so it must follow what FadeAllAlphas changes.
    return m_counterText->color.a;
}

void FlyingNumber::DOMoveToIdlePos(float duration, Ease ease) {
    m_moveTween.Kill();
    m_moveTween = Tween::LocalMove(m_movedTfm, m_idlePosition, duration).SetEase(ease);
}

void FlyingNumber::PlayBurstParticle() {
    if (m_counterDisplay->burstUpdatePS)
        m_counterDisplay->burstUpdatePS->Play();
}

void UIFlyingNumber::Describe(Fields& fields) {
    FlyingNumber::Describe(fields);
    fields.Required("m_canvasGroup", m_canvasGroup);
    fields.Required("m_canvas", m_canvas);
    fields("m_outlineImg", m_outlineImg);
    fields("m_iconImg", m_iconImg);
}

void UIFlyingNumber::SetIconVisible(bool visible) {
    SetShown(m_outlineImg, m_iconImg, visible);
}

void UIFlyingNumber::SetSprites(const Ref<Sprite>& outline, const Ref<Sprite>& icon) {
    SetSprite(m_outlineImg, outline);
    SetSprite(m_iconImg, icon);
}

void UIFlyingNumber::MoveToNewPos(Vec3 position) {
    // Here m_idlePosition and the offsets are anchored canvas units, not local world units.
    m_rectTfm->SetAnchoredPosition(position);
}

void UIFlyingNumber::MovePSToIdlePos() {
    Place(m_counterDisplay->burstUpdateUIParticles, m_idlePosition);
    Place(m_counterDisplay->loopUpdateUIParticles, m_idlePosition);
}

void UIFlyingNumber::FadeAllAlphas(float alpha, float duration) {
    m_fadeTween.Kill();
    // The group's alpha covers icon and text together, so one tween is enough and the text's own
    // alpha is left alone.
    m_fadeTween = UiTween::Fade(m_canvasGroup, alpha, duration).SetEase(Ease::Linear).SetRealTime();
}

float UIFlyingNumber::TextAlpha() const {
    return m_canvasGroup->alpha;
}

void UIFlyingNumber::SetObjectEnable(bool enable) {
    // Only the canvas is switched. The object stays active, so hiding a number this way does not
    // disable it.
    m_canvas->SetEnabled(enable);
}

void UIFlyingNumber::DOMoveToIdlePos(float duration, Ease ease) {
    m_moveTween.Kill();
    m_moveTween = UiTween::AnchoredPosition(m_rectTfm, m_idlePosition, duration).SetEase(ease);
}

void UIFlyingNumber::PlayBurstParticle() {
    // The canvas counterpart of the burst; like MovePSToIdlePos above, it uses the display's UI
    // particles.
    if (m_counterDisplay->burstUpdateUIParticles)
        m_counterDisplay->burstUpdateUIParticles->Play();
}

} // namespace Zorvik
