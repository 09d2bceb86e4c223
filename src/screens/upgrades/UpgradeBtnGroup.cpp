/*
 * Offers the next level of an upgrade through one of two buttons, or shows that the last level is
 * reached. UpdateDisplay picks among these whenever the upgrade's own currency changes or a level
 * is gained. A paid click upgrades at once, while a video click first turns clicks off through
 * onSetCanClickAction and upgrades only on a reward.
 */
#include "screens/upgrades/UpgradeBtnGroup.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "services/ads/AdsManager.h"
#include "ui/buttons/ZorvikButton.h"

#include <cctype>

namespace Zorvik {

namespace {

// "speed" becomes "FreeUpgradeSpeed", and an empty key leaves just "FreeUpgrade". The cast is
// needed because toupper is undefined for negative char values.
std::string FreeLevelPlacement(std::string saveKey) {
    if (!saveKey.empty())
        saveKey.front() = char(std::toupper(static_cast<unsigned char>(saveKey.front())));
    return "FreeUpgrade" + saveKey;
}

} // namespace

void UpgradeBtnGroup::Describe(Fields& fields) {
    fields("m_useRvWhenOutOfMoney", m_useRvWhenOutOfMoney);
    fields.Required("m_upgradeBtn", m_upgradeBtn);
    fields.Required("m_upgradeRVBtn", m_upgradeRVBtn);
    fields.Required("m_maxedOutContainer", m_maxedOutContainer);
}

void UpgradeBtnGroup::OnCreate() {
    m_upgradeBtn->onClick.Add(this, &UpgradeBtnGroup::OnClickUpgrade);
    m_upgradeRVBtn->onClick.Add(this, &UpgradeBtnGroup::OnClickVideo);
    GameDatas::onCurrencyChanged.Add(this, &UpgradeBtnGroup::OnCurrencyChanged);
}

void UpgradeBtnGroup::UpdateDisplay(bool) {
    const bool isMaxedOut = m_upgradeAsset->IsMaxedOut();
    const bool canPay = m_upgradeAsset->CanUpgrade();
    // When CanUpgrade says no, the video button takes the place of the buy button, provided ads
    // are on and this group allows it. Otherwise the buy button stays in view but cannot be
    // pressed.
    const bool offersVideo = GameConfig::current().app.enableAds && m_useRvWhenOutOfMoney && !canPay;
    m_maxedOutContainer->SetActive(isMaxedOut);
    ZorvikButton& shown = offersVideo ? *m_upgradeRVBtn : *m_upgradeBtn;
    ZorvikButton::ShowInPlaceOf(shown, offersVideo ? *m_upgradeBtn : *m_upgradeRVBtn, !isMaxedOut);
    // Leaves before the price is read, since there is no next level to price.
    if (isMaxedOut)
        return;

    shown.SetCurrencyTypeAndIcons(0, m_upgradeAsset->currencyType());
    shown.SetCurrencyInstant(float(m_upgradeAsset->GetCurrentPrice()));
    m_upgradeBtn->SetIsInteractable(canPay);
}

void UpgradeBtnGroup::OnClickUpgrade() {
    // Checked again at the click, since the button may show an older state; a refusal redraws it.
    if (m_upgradeAsset->CanUpgrade())
        m_upgradeAsset->Upgrade(true);
    else
        UpdateDisplay(true);
}

void UpgradeBtnGroup::OnClickVideo() {
    onSetCanClickAction(false);
    AdsManager::ShowRewardedVideo({this, &UpgradeBtnGroup::OnVideoEnded},
                                  FreeLevelPlacement(m_upgradeAsset->saveKey()));
}

void UpgradeBtnGroup::OnVideoEnded(RewardedVideoEvent result) {
    // A video that ends without a reward gives no level, but clicks come back after every result.
    if (result == RewardedVideoEvent::Rewarded)
        m_upgradeAsset->Upgrade(false);
    onSetCanClickAction(true);
}

void UpgradeBtnGroup::OnCurrencyChanged(CurrencyType type) {
    // The event is listened to from creation, which can be before Init has given the group its
    // upgrade.
    if (m_upgradeAsset && type == m_upgradeAsset->currencyType())
        UpdateDisplay(true);
}

} // namespace Zorvik
