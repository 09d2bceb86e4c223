/*
 * Runs a reward offer from its growing in to its destruction. Init opens the offer, the trigger
 * callbacks show and hide the button, and a click leads through the video result to OnRVValidated,
 * which pays. m_canClick tells whether the offer is open, and is off while a video is pending.
 * Expiry, payment and an upgrade found maxed out at the trigger leave through TryHideItem, where
 * m_isLeaving lets only one HideItemCR start. OnCreate has to run before Init, which grows the
 * graphics to the scale measured there.
 */
#include "stations/rewards/WorldRewardedItem.h"

#include "core/economy/AUpgradeAsset.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/VideoOffer.h"
#include "ui/buttons/ZorvikButtonAddons.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

// Times are in real seconds.
constexpr float kScaleDuration = 0.7f;
constexpr float kCelebrationDelay = 0.2f;
constexpr float kCelebrationDuration = 1.5f;
constexpr float kDestructionDelay = 3;
constexpr float kStretchHeight = 3;
constexpr float kStretchDuration = 2;

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().Tag() == "Player";
}

} // namespace

void WorldRewardedItem::Describe(Fields& fields) {
    fields.Required("m_btn", m_btn);
    fields("m_lifeTime", m_lifeTime);
    fields.Required("m_collider", m_collider);
    fields.Required("m_graphicsParent", m_graphicsParent);
    fields("m_OnRewardedVideoString", m_OnRewardedVideoString);
    fields.Required("m_mainRtv", m_mainRtv);
    fields.Required("m_onRVValidatedRectAnimation", m_onRVValidatedRectAnimation);
    fields.Required("m_loopPS", m_loopPS);
    fields.Required("m_loopBounceCurve", m_loopBounceCurve);
    fields.Required("m_onRVValidatedPS", m_onRVValidatedPS);
    fields("m_valueGain", m_valueGain);
    fields("m_type", m_type);
    fields("m_currencyType", m_currencyType);
    fields("m_upgradeAsset", m_upgradeAsset);
}

void WorldRewardedItem::Check(ContentCheck& check) {
    // HasNothingToGive reads m_upgradeAsset without a null test for this type, so the asset must
    // be set.
    if (m_type == ItemType::UpgradeGain && !m_upgradeAsset)
        check.Error("an UpgradeGain needs its m_upgradeAsset");
}

void WorldRewardedItem::OnCreate() {
    m_btn->onClick.Add(this, &WorldRewardedItem::OnClickBtn);
    m_baseScale = m_graphicsParent->LocalScale();
    // Zeroed only after m_baseScale has been read, or Init would grow the graphics to nothing.
    m_graphicsParent->SetLocalScale(0);
    m_collider->SetEnabled(false);
    m_mainRtv->SetVisible(false, true);
}

void WorldRewardedItem::OnStart() {
    m_btn->SetIsInteractable(false);
    if (m_type == ItemType::CurrencyGain)
        SetCurrencyValue(m_valueGain, m_currencyType);
    if (HasNothingToGive())
        DestroyObject();
}

bool WorldRewardedItem::HasNothingToGive() const {
    return m_type == ItemType::UpgradeGain && m_upgradeAsset->IsMaxedOut();
}

void WorldRewardedItem::Init(std::optional<float> lifeTime) {
    // Switching it off ended its leaving half way.
    if (m_isLeaving)
        return DestroyObject();
    m_canClick = true;
    m_collider->SetEnabled(true);
    // A given time also replaces m_lifeTime, so a later Init without one, as on enabling, reuses
    // it.
    m_lifeTime = lifeTime.value_or(m_lifeTime);
    ScaleGraphics(m_baseScale);
    m_currentLifeTime = m_lifeTime;
    // A countdown left from an earlier Init would subtract from the same m_currentLifeTime, and
    // two at once would halve the time on offer.
    m_lifeTimeRoutine.Stop();
    if (m_currentLifeTime > 0)
        m_lifeTimeRoutine = StartRoutine(LifeTimeCR());
}

void WorldRewardedItem::SetCurrencyValue(uint64_t value, CurrencyType type) {
    m_valueGain = value;
    m_currencyType = type;
    m_btn->ContentAddon()->currencyDisplayArray.at(0)->SetCurrencyTypeAndUpdateIcons(type);
    m_btn->SetCurrencyInstant(float(value), true, CurrencyDisplayHandler::kWholeNumber);
}

Routine WorldRewardedItem::LifeTimeCR() {
    while (m_currentLifeTime > 0) {
        // The clock stands still while the button shows or a video is pending: with 10 seconds to
        // live and a visit of 4, the item starts to leave after about 14.
        if (m_canClick && !m_mainRtv->IsVisible())
            m_currentLifeTime -= Time::RealDelta();
        co_await NextFrame();
    }
    TryHideItem(false);
}

void WorldRewardedItem::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !m_canClick)
        return;
    // The upgrade may have reached its maximum since OnStart looked.
    if (HasNothingToGive())
        return TryHideItem(false);
    m_mainRtv->SetVisible(true);
    m_btn->UpdateIsAdAvailable();
    m_btn->SetIsInteractable(true);
    m_btn->UpdateInteractableState(true);
    m_btn->UpdateAdDisplay();
}

void WorldRewardedItem::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    m_mainRtv->SetVisible(false);
    m_btn->SetIsInteractable(false);
}

void WorldRewardedItem::OnClickBtn() {
    // Closes the offer before the video is asked for, so a second click does nothing until a
    // result other than Rewarded reopens it.
    if (std::exchange(m_canClick, false))
        TakeVideoOffer(*m_btn, {this, &WorldRewardedItem::OnRewardedVideo}, m_OnRewardedVideoString);
}

void WorldRewardedItem::OnRewardedVideo(RewardedVideoEvent result) {
    if (result == RewardedVideoEvent::Rewarded)
        OnRVValidated();
    else
        m_canClick = true;
}

void WorldRewardedItem::OnRVValidated() {
    // An upgrade maxed out while the video ran is skipped, yet the event is still raised and the
    // item leaves. For CustomAction the event is the whole reward.
    if (m_type == ItemType::UpgradeGain && !HasNothingToGive())
        m_upgradeAsset->Upgrade(false);
    else if (m_type == ItemType::CurrencyGain)
        UIFlyToTargetManager::Instance()->Spawn(m_graphicsParent, m_currencyType, m_valueGain);
    onRewardValidatedAction(m_valueGain);
    TryHideItem(true);
}

void WorldRewardedItem::TryHideItem(bool itemGet) {
    if (!std::exchange(m_isLeaving, true))
        StartRoutine(HideItemCR(itemGet));
}

// Takes 4.7 real seconds, paid or not: 0.2 of pause, 1.5 of celebration, and 3 in which the
// graphics shrink during the first 0.7.
Routine WorldRewardedItem::HideItemCR(bool itemGet) {
    m_canClick = false;
    m_collider->SetEnabled(false);
    co_await RealSeconds(kCelebrationDelay);
    if (itemGet) {
        Tween::ScaleAxis(m_loopPS->GetTransform(), 1, kStretchHeight, kStretchDuration)
            .SetEase(m_loopBounceCurve)
            .SetRealTime();
        m_onRVValidatedRectAnimation->DoPunchScale();
        m_onRVValidatedPS->Restart();
    }
    m_loopPS->Stop();
    co_await RealSeconds(kCelebrationDuration);
    m_mainRtv->SetVisible(false);
    ScaleGraphics(Vec3(0));
    co_await RealSeconds(kDestructionDelay);
    DestroyObject();
}

void WorldRewardedItem::ScaleGraphics(Vec3 scale) {
    // Growing and shrinking drive the same scale, so the earlier tween must end before the next
    // one starts.
    m_scaleTween.Kill();
    m_scaleTween = Tween::Scale(m_graphicsParent, scale, kScaleDuration).SetRealTime();
}

} // namespace Zorvik
