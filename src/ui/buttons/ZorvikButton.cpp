/*
 * Turns presses, submits, holds and world touches into clicks, and keeps the state that decides
 * whether they count. That state joins the caller's wish with advert availability and the free
 * use; each route to it ends in UpdateInteractableState, which tells the add-ons before the
 * listeners. Settling is a second gate, based on real time, that swallows touches just after the
 * button has changed its meaning. LetGo is the common end of a press, whether by release,
 * disabling, pause or loss of the state. The later methods mostly pass calls on to the add-ons.
 */
#include "ui/buttons/ZorvikButton.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/Links.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButtonAddons.h"
#include "ui/buttons/ZorvikButtonWorldTouch.h"
#include "ui/currency/CurrencyDisplay.h"

#include <span>

namespace Zorvik {

namespace {

/// Seconds of rest that a finger needs before a button that has just changed takes its touches: longer than the gap
/// between the taps of a burst, shorter than the pause of someone who has seen the change.
constexpr double kSettleSeconds = 0.45;

template <class Addon>
Ref<Addon> Require(const ZorvikButton& button, const Ref<Addon>& addon) {
    // The empty reference is still returned after the error, so callers have to test the result.
    if (!addon)
        Log::Error(button, "{} is missing an {} component", button.Name(), TypeName(typeid(Addon)));
    return addon;
}

/// One of the content add-on's lists; empty without the add-on.
template <class T>
std::span<const Ref<T>> Parts(const ZorvikButton& button, std::vector<Ref<T>> ZorvikButtonContent::*list) {
    // The span looks into the add-on's own list without copying it, so it must be used at once and
    // not kept across a change of that list.
    const Ref<ZorvikButtonContent> content = button.ContentAddon();
    return content ? std::span<const Ref<T>>((*content).*list) : std::span<const Ref<T>>();
}

Color FirstColor(const auto& graphics) {
    return graphics.empty() ? kWhite : graphics.front()->color;
}

void SetColors(const auto& graphics, Color color) {
    for (const auto& graphic : graphics)
        graphic->color = color;
}

Ref<Sprite> FirstSprite(std::span<const Ref<Image>> images) {
    return images.empty() ? nullptr : images.front()->sprite;
}

void SetSprites(std::span<const Ref<Image>> images, const Ref<Sprite>& sprite) {
    for (const Ref<Image>& image : images) {
        // Without a sprite the object is hidden but the image keeps its old one, so TitleIcon and
        // TitleIconOutline can still return a sprite that is no longer on view.
        image->SetObjectActive(bool(sprite));
        if (sprite)
            image->sprite = sprite;
    }
}

} // namespace

void ZorvikButton::Describe(Fields& fields) {
    fields("m_canvasParent", m_canvasParent);
    fields("m_isInteractable", m_isInteractable);
    fields("m_graphicContainer", m_graphicContainer);
    fields("m_adButton", m_adButton);
    fields("useFakeRV", useFakeRV);
    fields("m_adBtnGOArray", m_adBtnGOArray);
    fields("m_notAdBtnGOArray", m_notAdBtnGOArray);
    fields("m_repeatOnHold", m_repeatOnHold);
    fields("m_holdDelay", m_holdDelay);
    fields("m_holdFrequency", m_holdFrequency);
    fields("m_bounceOnClick", m_bounceOnClick);
    fields("m_pressScaleDuration", m_pressScaleDuration);
    fields("m_pressedScale", m_pressedScale);
    fields("m_clickBounceScale", m_clickBounceScale);
    fields("m_buttonType", m_buttonType);
}

void ZorvikButton::OnLink() {
    // Written directly, without telling add-ons or listeners. Advert availability has no part in
    // it until the first UpdateInteractableState.
    interactable = m_isInteractable;
    RegisterAddons();
}

void ZorvikButton::RegisterAddons() {
    LinkSibling(*this, m_contentAddon);
    LinkSibling(*this, m_blackVeilAddon);
    LinkSibling(*this, m_VFXAddon);
    LinkSibling(*this, m_worldAddon);
}

void ZorvikButton::OnCreate() {
    // A parent that is already set wins over the search. With neither, the button simply goes
    // without the canvas events below.
    if (!m_canvasParent)
        m_canvasParent = GetComponentInParent<UICanvasParent>();
    if (!m_canvasParent)
        return;
    m_canvasParent->onCanvasEnabled.Add(this, &ZorvikButton::OnCanvasEnabled);
    m_canvasParent->onCanvasDisabled.Add(this, &ZorvikButton::LetGo);
}

void ZorvikButton::OnStart() {
    if (!m_adButton)
        return;
    if (!GameConfig::current().app.enableAds) {
        SetObjectActive(false);
        return;
    }
    // Availability has to be read before the state is worked out, since m_isAdAvailable starts as
    // false and would hold an advert button back.
    FollowAdAvailability();
    UpdateInteractableState();
}

void ZorvikButton::OnApplicationPause(bool isPaused) {
    if (isPaused)
        LetGo();
}

void ZorvikButton::OnCanvasEnabled() {
    if (m_adButton)
        UpdateIsAdAvailable();
    // Forced, so that add-ons and listeners hear the state again even if it did not change while
    // the canvas was off.
    UpdateInteractableState(true);
}

void ZorvikButton::SetIsInteractable(bool isWanted) {
    m_isInteractable = isWanted;
    UpdateInteractableState();
}

void ZorvikButton::UpdateInteractableState(bool force) {
    const bool isFree = IsFreeUse();
    // A wanted advert button with no video ready gives true && (false || false || false), so it is
    // off; an unused free use makes the bracket true and turns it on. Nothing overrides
    // m_isInteractable being false.
    const bool effective = m_isInteractable && (isFree || !m_adButton || m_isAdAvailable);
    // While the free use is unspent, each call goes on to notify, even with an unchanged state.
    if (effective == interactable && !force && !isFree)
        return;
    // Stored before anything is told, so that a listener which asks the button sees the new state.
    interactable = effective;
    // A running hold has to end here, because its repeats call OnClick directly and do not check
    // the state themselves.
    if (!effective)
        LetGo();
    OnInteractableChange();
}

void ZorvikButton::OnInteractableChange() {
    // The add-ons are told in this fixed order, and empty places are skipped.
    const std::array<Ref<AZorvikButtonAddon>, 4> addons{m_contentAddon, m_blackVeilAddon, m_VFXAddon, m_worldAddon};
    for (const Ref<AZorvikButtonAddon>& addon : addons) {
        if (addon)
            addon->OnInteractableChange(interactable);
    }
    onInteractableChangeAction(interactable);
}

void ZorvikButton::SetAdButton(bool isAdButton) {
    // Settles only on a real change of role under a recent finger. With a touch at 10.0 and the
    // change at 10.3, the gap of 0.3 is below 0.45, so touches are ignored until 10.75.
    if (std::exchange(m_adButton, isAdButton) != isAdButton && WasJustTouched())
        SettleUnderFinger();
    // Going back to a plain button leaves the subscription in place; its updates then carry no
    // weight, as availability counts only while m_adButton is true.
    if (isAdButton)
        FollowAdAvailability();
    UpdateAdDisplay();
    UpdateInteractableState(true);
}

void ZorvikButton::UpdateAdDisplay() {
    // An unspent free use shows the plain look, since the next press plays no video.
    const bool hasAdLook = m_adButton && !IsFreeUse();
    ObjectsExtensions::SetActive(m_adBtnGOArray, hasAdLook);
    ObjectsExtensions::SetActive(m_notAdBtnGOArray, !hasAdLook);
}

void ZorvikButton::UpdateIsAdAvailable() {
    m_isAdAvailable = AdsManager::rewardedIsAvailable();
}

void ZorvikButton::FollowAdAvailability() {
    UpdateIsAdAvailable();
    // Both OnStart and SetAdButton come through here, so the old handler is removed first to avoid
    // a second one.
    AdsManager::onRvAvailabilityChanged.RemoveAll(this);
    AdsManager::onRvAvailabilityChanged.Add(this, [this] {
        UpdateIsAdAvailable();
        UpdateInteractableState();
    });
}

bool ZorvikButton::FakeRVAlreadyUsed() const {
    // Buttons whose objects share a name also share this mark, and renaming an object makes the
    // button look up another entry.
    return GameDatas::current().ui.IsFakeRVAlreadySeen(Name());
}

void ZorvikButton::SetFakeRVAlreadyUsed(bool isUsed) {
    GameDatas::current().ui.SetFakeRVSeen(Name(), isUsed);
}

void ZorvikButton::SettleUnderFinger() {
    // Counts from now and does not add to what was left: two calls at the same moment still end
    // 0.45 seconds later.
    m_settledAt = Time::RealNow() + kSettleSeconds;
}

bool ZorvikButton::IsSettling() const {
    return Time::RealNow() < m_settledAt;
}

bool ZorvikButton::WasJustTouched() const {
    // The starting value of -1 means that no touch has come yet.
    return m_touchedAt >= 0 && Time::RealNow() - m_touchedAt < kSettleSeconds;
}

void ZorvikButton::ShowInPlaceOf(ZorvikButton& shown, ZorvikButton& hidden, bool isEitherShown) {
    // Has to be tested before the objects are switched, as it reads which of the two stands there
    // now. If the first is already on view nothing is swapped, and it does not settle.
    if (isEitherShown && hidden.GetObject().IsActive() && !shown.GetObject().IsActive() && hidden.WasJustTouched())
        shown.SettleUnderFinger();
    hidden.SetObjectActive(false);
    shown.SetObjectActive(isEitherShown);
}

void ZorvikButton::OnPointerDown(const PointerEvent&) {
    m_isClicked = false;
    // Noted even for a press that is then refused, so that a swap or change of role right after it
    // still counts as happening under a finger.
    m_touchedAt = Time::RealNow();
    // The verdict is kept for the click that belongs to this press, because settling may be over
    // by then. If it ends at 10.45, a press at 10.40 is ignored and moves the end to 10.85; a
    // release at 11.0 comes after that, yet its click is still dropped.
    m_isPressIgnored = IsSettling();
    if (m_isPressIgnored)
        SettleUnderFinger();
    if (!IsInteractable() || m_isPressIgnored)
        return;
    if (m_bounceOnClick) {
        // Older bounces are finished first, or they would go on changing the same scale as the new
        // one.
        m_bounceOnlySequenceOnPointer.Complete();
        m_bounceOnlySequenceOnClick.Complete();
        m_bounceOnlySequenceOnPointer = Bounce({m_pressedScale});
        // Marks that a bounce back to full size is owed, which LetGo pays once.
        m_isShrunk = true;
    }
    if (m_repeatOnHold) {
        m_repeat.Stop();
        m_repeat = StartRoutine(RepeatWhileHeld());
    }
}

void ZorvikButton::OnPointerUp(const PointerEvent& event) {
    // Has to come before m_isClicked is cleared, because LetGo uses it to choose the way back: a
    // hold that has repeated returns by way of the peak, a press without any click goes straight
    // to full size.
    LetGo();
    m_isClicked = false;
    Selectable::OnPointerUp(event);
}

void ZorvikButton::LetGo() {
    m_repeat.Stop();
    // Clearing the mark while reading it keeps a release that follows an earlier LetGo from
    // bouncing again, and lets OnDisable call this on a button that was never pressed.
    if (std::exchange(m_isShrunk, false))
        OnPointerUpBounceScale(m_isClicked);
}

void ZorvikButton::OnPointerUpBounceScale(bool isClicked) {
    m_bounceOnlySequenceOnPointer = isClicked ? Bounce({m_clickBounceScale, Vec3(1)}) : Bounce({Vec3(1)});
}

Routine ZorvikButton::RepeatWhileHeld() {
    // Despite its name, m_holdFrequency is the time between repeats, not a rate. With both hold
    // values at their default of 0, the button clicks on every frame in which time moves on.
    float holdTimer = 0;
    // Full from the start, so that the first repeat comes as soon as the delay is over.
    float sinceRepeat = m_holdFrequency;
    while (true) {
        co_await NextFrame();
        holdTimer += Time::Delta();
        if (holdTimer < m_holdDelay)
            continue;
        sinceRepeat += Time::Delta();
        // With a frequency of 0.25 and frames of 0.1, the first frame past the delay reaches 0.35
        // and clicks; then 0.1 and 0.2 are too little and 0.3 clicks again. The surplus is
        // dropped, so a long frame gives one click and not several.
        if (sinceRepeat > m_holdFrequency) {
            sinceRepeat = 0;
            OnClick();
        }
    }
}

void ZorvikButton::OnPointerClick(const PointerEvent&) {
    // The mark is used up by one click, so that it cannot swallow a later one.
    if (!std::exchange(m_isPressIgnored, false))
        OnSubmit();
}

void ZorvikButton::OnSubmit() {
    // Settling is asked again here for a press that was accepted before the button changed, and
    // for a submit that had no press at all.
    if (IsInteractable() && !IsSettling())
        OnClick();
}

void ZorvikButton::OnClick() {
    // Set before the listeners run, so that if one of them switches the button off, LetGo already
    // takes the way back by the peak.
    m_isClicked = true;
    onClick();
    ReportClick();
    const auto& feedbacks = GameConfig::current().feedbacks;
    feedbacks.zorvikButtonFeedbacks.At(m_buttonType).Play(feedbacks.zorvikButtonFeedbackFlags);
    if (m_bounceOnClick)
        m_bounceOnlySequenceOnClick = Bounce({m_clickBounceScale, Vec3(1)});
}

void ZorvikButton::OnWorldClick() {
    // Noted before the listeners run, so that one which calls SetAdButton or ShowInPlaceOf finds a
    // recent touch and the button settles.
    m_touchedAt = Time::RealNow();
    // As with a pointer, a tap during settling is dropped and prolongs it, so a burst has to pause
    // for 0.45 seconds before a tap counts.
    if (IsSettling()) {
        SettleUnderFinger();
        return;
    }
    ReportClick();
    m_bounceOnlySequenceOnClick = Bounce({m_clickBounceScale, Vec3(1)});
    onClick();
}

void ZorvikButton::ReportClick() const {
    AnalyticsManager::SendEvent("button_clicked", {{"button_name", Name()}});
}

Tween ZorvikButton::Bounce(std::initializer_list<Vec3> scales) const {
    if (!m_graphicContainer)
        return {};
    const TweenSequence sequence = Tween::Sequence(this);
    // The scales run one after another, each for the full duration: a click with the defaults goes
    // to 1.1 and back to 1 in 2 × 0.07 = 0.14 seconds.
    for (const Vec3 scale : scales)
        sequence.Append(Tween::Scale(m_graphicContainer, scale, m_pressScaleDuration));
    // Real time keeps the bounce independent of the game's time scale.
    return sequence.SetRealTime();
}

void ZorvikButton::CreateHitbox() {
    Ref<Image> image;
    // Goes through all direct children without stopping, so the last image wins. As the hit area
    // is made the last child below, a second call finds it again and does not add another.
    for (const auto& child : GetObject().Children()) {
        if (const Ref<Image> found = child->GetComponent<Image>())
            image = found;
    }
    if (!image)
        image = SceneObject::Create<RectTransform>("Hitbox", GetTransform()).AddComponent<Image>();
    image->GetObject().SetName("Hitbox");
    image->GetRect().SetAsLastSibling();
    image->GetRect().SetLocalScale(1);
    image->GetRect().FillParent();
    image->color = kClear;
    image->maskable = false;
    // The clear colour hides the image, while this keeps it catching touches.
    image->raycastTarget = true;
}

Ref<ZorvikButtonContent> ZorvikButton::ContentAddon() const {
    return Require(*this, m_contentAddon);
}

Ref<ZorvikButtonWorldTouch> ZorvikButton::WorldTouchAddon() const {
    return Require(*this, m_worldAddon);
}

Ref<ZorvikButtonBlackVeil> ZorvikButton::BlackVeilAddon() const {
    return Require(*this, m_blackVeilAddon);
}

Ref<ZorvikButtonVFX> ZorvikButton::VFXAddon() const {
    return Require(*this, m_VFXAddon);
}

std::vector<Ref<Text>> ZorvikButton::TitleTextArray() const {
    // Returns a copy of the list: adding to it does not change the button, though the texts in it
    // are the real ones.
    return ContentAddon() ? m_contentAddon->titleTextArray : std::vector<Ref<Text>>();
}

std::string ZorvikButton::TitleText() const {
    const auto texts = Parts(*this, &ZorvikButtonContent::titleTextArray);
    return texts.empty() ? "" : texts.front()->GetText();
}

Color ZorvikButton::TitleTextColor() const {
    return FirstColor(Parts(*this, &ZorvikButtonContent::titleTextArray));
}

Ref<Sprite> ZorvikButton::TitleIcon() const {
    return FirstSprite(Parts(*this, &ZorvikButtonContent::titleIcons));
}

Color ZorvikButton::TitleIconColor() const {
    return FirstColor(Parts(*this, &ZorvikButtonContent::titleIcons));
}

Ref<Sprite> ZorvikButton::TitleIconOutline() const {
    return FirstSprite(Parts(*this, &ZorvikButtonContent::titleIconOutlines));
}

Color ZorvikButton::TitleIconOutlineColor() const {
    return FirstColor(Parts(*this, &ZorvikButtonContent::titleIconOutlines));
}

void ZorvikButton::SetTitleText(std::string_view text) {
    for (const Ref<Text>& title : Parts(*this, &ZorvikButtonContent::titleTextArray))
        title->SetText(text);
}

void ZorvikButton::SetTitleTextColor(Color color) {
    SetColors(Parts(*this, &ZorvikButtonContent::titleTextArray), color);
}

void ZorvikButton::SetTitleIcon(const Ref<Sprite>& sprite) {
    SetSprites(Parts(*this, &ZorvikButtonContent::titleIcons), sprite);
}

void ZorvikButton::SetTitleIconColor(Color color) {
    SetColors(Parts(*this, &ZorvikButtonContent::titleIcons), color);
}

void ZorvikButton::SetTitleIconOutline(const Ref<Sprite>& sprite) {
    SetSprites(Parts(*this, &ZorvikButtonContent::titleIconOutlines), sprite);
}

void ZorvikButton::SetTitleIconOutlineColor(Color color) {
    SetColors(Parts(*this, &ZorvikButtonContent::titleIconOutlines), color);
}

Ref<RectTransformAnimation> ZorvikButton::NotificationAnim() const {
    // Asks through the getter and not the member, as only the getter logs a missing add-on; after
    // that test the member can be used directly. The calls below follow the same pattern.
    return ContentAddon() ? m_contentAddon->NotificationAnim() : nullptr;
}

void ZorvikButton::ShowNotification(std::string_view text) {
    if (ContentAddon())
        m_contentAddon->ShowNotification(text);
}

void ZorvikButton::HideNotification() {
    if (ContentAddon())
        m_contentAddon->HideNotification();
}

void ZorvikButton::BounceNotification() {
    if (ContentAddon())
        m_contentAddon->BounceNotification();
}

void ZorvikButton::SetHighlighted(bool active) {
    if (ContentAddon())
        m_contentAddon->SetHighlighted(active);
}

void ZorvikButton::SetEquipped(bool active) {
    if (ContentAddon())
        m_contentAddon->SetEquipped(active);
}

void ZorvikButton::SetCurrencyInstant(float value, bool resetAnim, const CounterStyle& style) {
    if (ContentAddon())
        m_contentAddon->SetValueInstant(value, resetAnim, style);
}

void ZorvikButton::SetCurrencyInstant(const Prices& prices, bool resetAnim, const CounterStyle& style) {
    if (ContentAddon())
        m_contentAddon->SetValueInstant(prices, resetAnim, style);
}

void ZorvikButton::UpdateCurrency(float value, std::optional<float> duration, std::optional<bool> playParticles,
                                  const CounterStyle& style) {
    if (ContentAddon())
        m_contentAddon->UpdateValue(value, duration, playParticles, style);
}

void ZorvikButton::UpdateCurrency(const Prices& prices, std::optional<float> duration,
                                  std::optional<bool> playParticles, const CounterStyle& style) {
    if (ContentAddon())
        m_contentAddon->UpdateValue(prices, duration, playParticles, style);
}

void ZorvikButton::SetCurrencyTypeAndIcons(int index, CurrencyType type) {
    if (ContentAddon())
        m_contentAddon->currencyDisplayArray.at(index)->SetCurrencyTypeAndUpdateIcons(type);
}

void ZorvikButton::PlayClickPS() {
    if (VFXAddon())
        m_VFXAddon->PlayClickParticles();
}

void ZorvikButton::SetActiveLoopParticleSystem(bool active) {
    if (VFXAddon())
        m_VFXAddon->SetActiveLoopParticleSystem(active);
}

void ZorvikButton::SetVisible(bool visible, std::optional<float> duration, float delay, const Callback<>& onFinished) {
    // Without the effects add-on onFinished is not called, so work that must happen should not
    // depend on it. The same holds for SetPosIndex.
    if (VFXAddon())
        m_VFXAddon->SetVisible(visible, duration, delay, onFinished);
}

void ZorvikButton::SetPosIndex(int index, std::optional<float> duration, float delay, const Callback<>& onFinished) {
    if (VFXAddon())
        m_VFXAddon->SetPosIndex(index, duration, delay, onFinished);
}

Ref<RectTransformAnimation> ZorvikButton::Animator() const {
    // Empty either because the add-on is missing, which is logged, or because it has no animation,
    // which is not. One test covers both for the methods below.
    return VFXAddon() ? m_VFXAddon->rectTransformAnimation : nullptr;
}

void ZorvikButton::ResetAllAnimations() {
    if (const auto animator = Animator())
        animator->UpdateLoopStatus();
}

void ZorvikButton::SetScaleLoopActive(bool active) {
    if (const auto animator = Animator())
        animator->SetScaleLoopActive(active, true);
}

void ZorvikButton::SetPosLoopActive(bool active) {
    if (const auto animator = Animator())
        animator->SetPosLoopActive(active, true);
}

void ZorvikButton::SetRotLoopActive(bool active) {
    if (const auto animator = Animator())
        animator->SetRotLoopActive(active, true);
}

void ZorvikButton::DoPunchScale() {
    if (const auto animator = Animator())
        animator->DoPunchScale();
}

void ZorvikButton::DoScale() {
    if (const auto animator = Animator())
        animator->DoScale();
}

void ZorvikButton::DoPunchAnchorPosition() {
    if (const auto animator = Animator())
        animator->DoPunchAnchorPosition();
}

void ZorvikButton::DoAnchorPos() {
    if (const auto animator = Animator())
        animator->DoAnchorPos();
}

void ZorvikButton::DoPunchRotation() {
    if (const auto animator = Animator())
        animator->DoPunchRotation();
}

void ZorvikButton::DoRotation() {
    if (const auto animator = Animator())
        animator->DoRotation();
}

bool ZorvikButton::ForceBlackVeilInvisible() const {
    // A missing add-on reads as false.
    return BlackVeilAddon() && m_blackVeilAddon->forceBlackVeilInvisible;
}

void ZorvikButton::SetForceBlackVeilInvisible(bool isInvisible) {
    if (!BlackVeilAddon())
        return;
    m_blackVeilAddon->forceBlackVeilInvisible = isInvisible;
    // The flag alone changes nothing on view; the veil is worked out again here from the present
    // state, after the flag is set.
    m_blackVeilAddon->ChangeBlackVeil(interactable);
}

} // namespace Zorvik
