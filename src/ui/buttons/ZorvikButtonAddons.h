/*
 * Declares a base addon and three kinds of button dressing built on it. The base owns the link to
 * the button and offers empty hooks for clicks and changes of interactability, which a subclass
 * overrides as it needs. A subclass that overrides SetZorvikBtn or OnCreate has to call the base
 * version, since the linking, the registration and the click subscription are done there. Several
 * addons can stand on one object, each with its own link to the same button.
 */
#pragma once

#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

// Names are enough for the Ref members below; code that calls into these types includes their
// headers itself.
class ABlackVeilableComponent;
class ARectTransformVisibility;
class AnimationSequence;
class CanvasGroup;
class CanvasParticles;
class ColorChangerManager;
class CurrencyDisplay;
class Image;
class ParticleSystem;
class SoftShadow;

/// Dresses the button on the same object, and hears its clicks and changes of state.
class AZorvikButtonAddon : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ZorvikButton> ZorvikBtn() const { return m_zorvikBtn; }
    virtual void SetZorvikBtn();
    // Empty by default, so an addon such as ZorvikButtonContent can ignore the change.
    virtual void OnInteractableChange(bool /*interactable*/) {}
    virtual void OnClick() {}

protected:
    void OnCreate() override;

    // Null when no button was found, so check it before use, as ZorvikButtonBlackVeil::OnCreate
    // does.
    Ref<ZorvikButton> m_zorvikBtn;
};

/// A button's titles, icons, prices, badge, highlight and tick.
class ZorvikButtonContent : public AZorvikButtonAddon {
public:
    void Describe(Fields& fields) override;
    void SetZorvikBtn() override;

    // The same object that ShowNotification and HideNotification switch and BounceNotification
    // punches, so an animation started through it plays on the badge itself.
    Ref<RectTransformAnimation> NotificationAnim() const { return m_notificationParent; }
    void ShowNotification(std::string_view text);
    void HideNotification();
    void BounceNotification();
    void SetHighlighted(bool active);
    bool IsHighlighted() const;
    void SetEquipped(bool active);

    // Single value: fills existing rows without showing, hiding or retyping them, unlike the
    // overloads that take prices.
    void SetValueInstant(float value, bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValue(float value, std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                     const CounterStyle& style = {});
    /// One row for each price, in order; the other rows are hidden.
    void SetValueInstant(const ZorvikButton::Prices& prices, bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValue(const ZorvikButton::Prices& prices, std::optional<float> duration = {},
                     std::optional<bool> playParticles = {}, const CounterStyle& style = {});

    std::vector<Ref<Text>> titleTextArray;
    std::vector<Ref<Image>> titleIcons;
    std::vector<Ref<Image>> titleIconOutlines;
    /// The parent of each is its row.
    std::vector<Ref<CurrencyDisplay>> currencyDisplayArray;
    bool hasACounterUsedToDisplayRvOriginalPrice = false;
    // Position in currencyDisplayArray counted from 0, so 1 is the second display. Read only while
    // the flag above is set, and then it must be below the array's size.
    int rvOriginalPriceCounterIndex = 1;

private:
    // Both are templates because of `auto`, and their bodies are in the .cpp: they can be called
    // from there alone unless the bodies move here.
    void ShowValue(float value, const auto& show) const;
    void ShowPrices(const ZorvikButton::Prices& prices, const auto& show) const;

    Ref<RectTransformAnimation> m_notificationParent;
    Ref<Text> m_notificationText;
    Ref<SoftShadow> m_highlightShadow;
    // Order matters: IsHighlighted reads the first entry, so that one should not be switched by
    // anything else.
    std::vector<Ref<SceneObject>> m_whenHighlightedGOArray;
    /// What the highlight covers: hidden while it shows, or it would show through the highlight as a window fades.
    std::vector<Ref<SceneObject>> m_whenNotHighlightedGOArray;
    std::vector<Ref<SceneObject>> m_whenEquippedTickGOArray;
};

/// A button's animators, particles and blink.
class ZorvikButtonVFX : public AZorvikButtonAddon {
public:
    void Describe(Fields& fields) override;
    void OnInteractableChange(bool interactable) override;
    void OnClick() override;

    void PlayClickParticles();
    void SetActiveLoopParticleSystem(bool active);
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinished = {});
    void SetPosIndex(int index, std::optional<float> duration = {}, float delay = 0, const Callback<>& onFinished = {});
    void SetBlink(float loopDuration);
    // alphaIdle is the alpha the group keeps afterwards: the default 0 leaves it invisible, 1
    // leaves it fully opaque.
    void StopBlink(float alphaIdle = 0);

    Ref<ARectTransformVisibility> rectTransformVisibility;
    Ref<RectTransformAnimation> rectTransformAnimation;
    // Particles come in pairs, for the click and for the loop. Where both of a pair are linked,
    // the CanvasParticles one is used and the other ignored.
    Ref<ParticleSystem> clickParticleSystem;
    Ref<CanvasParticles> clickUIParticles;
    Ref<ParticleSystem> loopParticleSystem;
    Ref<CanvasParticles> loopUIParticles;
    Ref<SceneObject> shineGO;
    Ref<CanvasGroup> blinkGroup;
    Ref<AnimationSequence> unlockSequencer;

protected:
    void OnLink() override;

private:
    void RunLoopParticles(bool active) const;

    bool m_playClickParticleOnClick = false;
    // The standing wish for a loop, kept while the button is not interactable so that the loop can
    // resume afterwards.
    bool m_useLoopParticleSystem = false;
    // Held so that StopBlink can end the endless loop; there is one blink at a time.
    Tween m_blinkTween;
};

/// Greys a button while it is not interactable.
class ZorvikButtonBlackVeil : public AZorvikButtonAddon {
public:
    void Describe(Fields& fields) override;
    void OnInteractableChange(bool interactable) override { ChangeBlackVeil(interactable); }
    // True gives the plain look and false the veil. It changes appearance only and leaves the
    // button's own state alone.
    void ChangeBlackVeil(bool interactable);
    bool IsVeiled() const { return m_isVeiled; }

    // Consulted inside ChangeBlackVeil, so setting it shows no effect until the next call.
    bool forceBlackVeilInvisible = false;

protected:
    void OnLink() override;
    void OnCreate() override;

private:
    Ref<ColorChangerManager> m_colorChangerManager;
    std::vector<Ref<ABlackVeilableComponent>> m_blackVeilableArray;
    std::vector<Ref<SceneObject>> m_blackVeilGOArray;
    // Hidden under the veil, but only when m_disableActiveGOArrayWhenBV is set; otherwise these
    // objects are left as they are.
    std::vector<Ref<SceneObject>> m_activeGOArray;
    bool m_disableActiveGOArrayWhenBV = false;
    bool m_isVeiled = false;
};

} // namespace Zorvik
