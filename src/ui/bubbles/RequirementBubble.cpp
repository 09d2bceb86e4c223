/*
 * Swaps the icon of a bubble, out of sight where it can. Both typed overloads filter out repeats
 * and pass their sprites to the third, which either swaps at once or starts a routine that hides,
 * waits, swaps and shows. `m_showsAfterChange` links that routine with `SetVisible`.
 */
#include "ui/bubbles/RequirementBubble.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void RequirementBubble::Describe(Fields& fields) {
    fields("m_rtv", m_rtv);
    fields.Required("m_animation", m_animation);
    fields.Required("m_iconImg", m_iconImg);
    fields("m_iconOutlineImg", m_iconOutlineImg);
}

void RequirementBubble::SetVisible(bool visible) {
    // Hiding the bubble while a change is waiting thus also keeps it hidden after the swap.
    m_showsAfterChange = visible;
    m_rtv->SetVisible(visible);
}

bool RequirementBubble::IsVisible() const {
    return !m_rtv || m_rtv->IsVisible();
}

void RequirementBubble::SetBounceLoop(bool active) {
    m_animation->SetScaleLoopActive(active, true);
    // The forced call has already ended the one-shots; this also ends those that their callbacks
    // started.
    if (!active)
        m_animation->ResetAllOneShotAnimation();
}

void RequirementBubble::ChangeIcon(CurrencyType type) {
    if (type == m_currentCurrencyType)
        return;
    const Currency& currency = Currency::Of(type);
    // Clearing the other kind lets a job, then a currency, then the same job count as a new need
    // each time.
    m_currentType = InteractionType::None;
    m_currentCurrencyType = type;
    ChangeIcon(currency.icon, currency.outline, true);
}

void RequirementBubble::ChangeIcon(InteractionType interactionType) {
    if (interactionType == m_currentType)
        return;
    const GameAssets::InteractionAsset& job = GameAssets::current().interactionAssets.At(interactionType);
    m_currentCurrencyType = CurrencyType::Unknown;
    m_currentType = interactionType;
    ChangeIcon(job.icon, job.outline, true);
}

void RequirementBubble::ChangeIcon(Ref<Sprite> icon, Ref<Sprite> outline, bool setVisibleAfter) {
    // Otherwise an older change could wake up later and put its icon over this one.
    m_changeCoroutine.Stop();
    if (m_rtv && m_rtv->IsVisible() && GetObject().IsActiveInHierarchy()) {
        m_changeCoroutine = StartRoutine(HideThenChange(icon, outline, setVisibleAfter));
        return;
    }
    SetSprites(icon, outline);
    if (m_rtv && setVisibleAfter)
        m_rtv->SetVisible(true);
}

Routine RequirementBubble::HideThenChange(Ref<Sprite> icon, Ref<Sprite> outline, bool setVisibleAfter) {
    m_showsAfterChange = setVisibleAfter;
    m_rtv->SetVisible(false);
    // Waits until the bubble is hidden, so the icon does not change in view.
    co_await Seconds(m_rtv->HideDuration());
    SetSprites(icon, outline);
    // Reads the member and not the parameter, since `SetVisible` may have changed the wish during
    // the wait.
    if (m_showsAfterChange)
        m_rtv->SetVisible(true);
}

Ref<Sprite> RequirementBubble::IconSprite() const {
    return m_iconImg->sprite;
}

void RequirementBubble::SetSprites(const Ref<Sprite>& icon, const Ref<Sprite>& outline) {
    m_iconImg->sprite = icon;
    if (m_iconOutlineImg)
        m_iconOutlineImg->sprite = outline;
}

} // namespace Zorvik
