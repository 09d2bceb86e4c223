#pragma once

#include "core/settings/ButtonType.h"
#include "core/tasks/TaskableAction.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "ui/counters/CounterStyle.h"

namespace Zorvik {

class RectTransformAnimation;
class Sprite;
class Text;
class UICanvasParent;
class ZorvikButtonBlackVeil;
class ZorvikButtonContent;
class ZorvikButtonVFX;
class ZorvikButtonWorldTouch;
enum class CurrencyType;

/// The game's one button. Add-ons on the same object give it titles, prices, effects and a greyed look; a call that
/// needs a missing add-on logs an error and does nothing.
class ZorvikButton : public Selectable, public ITaskableAction {
public:
    using Type = ButtonType;
    using Prices = OrderedMap<CurrencyType, uint64_t>;

    void Describe(Fields& fields) override;

    /// What was asked for, and for an advert button also that a video is ready.
    bool isInteractable() const { return interactable; }
    void SetIsInteractable(bool isWanted);
    void UpdateInteractableState(bool force = false);
    /// Tells the add-ons, then the listeners, of the present state.
    void OnInteractableChange();

    bool AdButton() const { return m_adButton; }
    /// Also applies the advert look or the plain one.
    void SetAdButton(bool isAdButton);
    void UpdateAdDisplay();
    void UpdateIsAdAvailable();
    /// Saved under the name of the button's object. Setting it changes neither look nor state by itself.
    bool FakeRVAlreadyUsed() const;
    void SetFakeRVAlreadyUsed(bool isUsed);

    /// Ignores touches for a moment, and for as long as a burst of them goes on: what a press does has just changed
    /// under the finger, and taps meant for the old action must not start the new one.
    void SettleUnderFinger();
    bool IsSettling() const;
    /// Whether a finger came down on it a moment ago.
    bool WasJustTouched() const;
    /// Shows the first of two buttons that share a place and hides the second, or hides both. The one that comes in
    /// the other's place while a finger is at work there settles.
    static void ShowInPlaceOf(ZorvikButton& shown, ZorvikButton& hidden, bool isEitherShown = true);

    /// A whole click: the event, analytics, feedback and the bounce.
    virtual void OnClick();
    /// A click on a button that stands in the world: no feedback, and always a bounce.
    void OnWorldClick();
    void InvokeOnClick() const { onClick(); }
    void ResetOnClick() { onClick.Clear(); }
    void Subscribe(const Callback<>& callback) override { onClick.Add(callback); }
    void Unsubscribe(const Callback<>& callback) override { onClick.Remove(callback); }
    /// Goes back to full size; after a click, by way of the peak.
    void OnPointerUpBounceScale(bool isClicked);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnSubmit() override;

    /// Reading gives the first title, icon or outline; writing sets all. No sprite hides the image.
    std::vector<Ref<Text>> TitleTextArray() const;
    std::string TitleText() const;
    Color TitleTextColor() const;
    Ref<Sprite> TitleIcon() const;
    Color TitleIconColor() const;
    Ref<Sprite> TitleIconOutline() const;
    Color TitleIconOutlineColor() const;
    void SetTitleText(std::string_view text);
    void SetTitleTextColor(Color color);
    void SetTitleIcon(const Ref<Sprite>& sprite);
    void SetTitleIconColor(Color color);
    void SetTitleIconOutline(const Ref<Sprite>& sprite);
    void SetTitleIconOutlineColor(Color color);

    Ref<RectTransformAnimation> NotificationAnim() const;
    void ShowNotification(std::string_view text = "!");
    void HideNotification();
    void BounceNotification();
    void SetHighlighted(bool active);
    void SetEquipped(bool active);
    void SetCurrencyInstant(float value, bool resetAnim = true, const CounterStyle& style = {});
    void SetCurrencyInstant(const Prices& prices, bool resetAnim = true, const CounterStyle& style = {});
    void UpdateCurrency(float value, std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                        const CounterStyle& style = {});
    void UpdateCurrency(const Prices& prices, std::optional<float> duration = {},
                        std::optional<bool> playParticles = {}, const CounterStyle& style = {});
    void SetCurrencyTypeAndIcons(int index, CurrencyType type);

    void PlayClickPS();
    void SetActiveLoopParticleSystem(bool active);
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinished = {});
    void SetPosIndex(int index, std::optional<float> duration = {}, float delay = 0, const Callback<>& onFinished = {});
    void ResetAllAnimations();
    void SetScaleLoopActive(bool active);
    void SetPosLoopActive(bool active);
    void SetRotLoopActive(bool active);
    void DoPunchScale();
    void DoScale();
    void DoPunchAnchorPosition();
    void DoAnchorPos();
    void DoPunchRotation();
    void DoRotation();

    bool ForceBlackVeilInvisible() const;
    void SetForceBlackVeilInvisible(bool isInvisible);

    Ref<ZorvikButtonContent> ContentAddon() const;
    Ref<ZorvikButtonWorldTouch> WorldTouchAddon() const;
    Ref<ZorvikButtonBlackVeil> BlackVeilAddon() const;
    Ref<ZorvikButtonVFX> VFXAddon() const;
    /// Takes the first add-on of each kind on its object, where it has none yet.
    void RegisterAddons();
    /// Makes the last child with an image, or a new one, an unseen hit area over the whole button.
    void CreateHitbox();

    Ref<UICanvasParent> CanvasParent() const { return m_canvasParent; }
    Ref<RectTransform> GraphicContainer() const { return m_graphicContainer; }
    RectTransform& rectTransform() const { return GetRect(); }
    float PressScaleDuration() const { return m_pressScaleDuration; }
    Vec3 PressedScale() const { return m_pressedScale; }
    Vec3 ClickBounceScale() const { return m_clickBounceScale; }

    Event<bool> onInteractableChangeAction;
    Event<> onClick;
    /// The first use of this advert button is free.
    bool useFakeRV = false;

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { LetGo(); }
    void OnApplicationPause(bool isPaused) override;

private:
    bool IsFreeUse() const { return useFakeRV && !FakeRVAlreadyUsed(); }
    void FollowAdAvailability();
    void OnCanvasEnabled();
    void ReportClick() const;
    /// Ends a press, also one whose release will never come.
    void LetGo();
    Tween Bounce(std::initializer_list<Vec3> scales) const;
    Routine RepeatWhileHeld();
    Ref<RectTransformAnimation> Animator() const;

    Ref<UICanvasParent> m_canvasParent;
    bool m_isInteractable = true;
    Ref<RectTransform> m_graphicContainer;
    bool m_adButton = false;
    std::vector<Ref<SceneObject>> m_adBtnGOArray;
    std::vector<Ref<SceneObject>> m_notAdBtnGOArray;
    bool m_repeatOnHold = false;
    float m_holdDelay = 0;
    float m_holdFrequency = 0;
    bool m_bounceOnClick = true;
    float m_pressScaleDuration = 0.07f;
    Vec3 m_pressedScale{0.85f};
    Vec3 m_clickBounceScale{1.1f};
    Type m_buttonType = Type::Base;

    Ref<ZorvikButtonContent> m_contentAddon;
    Ref<ZorvikButtonBlackVeil> m_blackVeilAddon;
    Ref<ZorvikButtonVFX> m_VFXAddon;
    Ref<ZorvikButtonWorldTouch> m_worldAddon;
    bool m_isAdAvailable = false;
    bool m_isShrunk = false;
    bool m_isClicked = false;
    bool m_isPressIgnored = false;
    /// The real time of the last touch, and that until which touches are ignored.
    double m_touchedAt = -1;
    double m_settledAt = 0;
    RoutineHandle m_repeat;
    Tween m_bounceOnlySequenceOnPointer;
    Tween m_bounceOnlySequenceOnClick;
};

} // namespace Zorvik
