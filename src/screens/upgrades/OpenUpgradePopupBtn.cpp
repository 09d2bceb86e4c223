/*
 * Opens the upgrade popup and keeps the badge on its button up to date. The badge is worked out
 * again when the current world's money changes, when a world is entered and once after the start.
 * Both of its modes share m_lastPurchaseCount, which holds either the highest count shown or the
 * mark for announcing helpers.
 */
#include "screens/upgrades/OpenUpgradePopupBtn.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "progression/worlds/GameManager.h"
#include "screens/upgrades/UpgradePopup.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

void OpenUpgradePopupBtn::Describe(Fields& fields) {
    fields.Required("m_upgradeBtn", m_upgradeBtn);
    fields.Required("m_blinkNotif", m_blinkNotif);
}

void OpenUpgradePopupBtn::OnStart() {
    GameDatas::onCurrencyChanged.Add(this, &OpenUpgradePopupBtn::OnCurrencyChanged);
    GameManager::onWorldEntered.Add(this, &OpenUpgradePopupBtn::UpdateNotif);
    m_upgradeBtn->onClick.Add(this, &OpenUpgradePopupBtn::OpenUpgradePopup);
    StartRoutine(UpdateNotifOnceRecordsExist());
}

Routine OpenUpgradePopupBtn::UpdateNotifOnceRecordsExist() {
    // The save may have no unlockable records yet at the start, so the first badge waits for them
    // and then for one more frame.
    co_await Until([] { return !GameDatas::current().unlockableSavedInfosDictionary.empty(); });
    co_await NextFrame();
    UpdateNotif();
}

void OpenUpgradePopupBtn::OpenUpgradePopup() {
    if (const Ref<UpgradePopup> popup = UIManager::Instance()->OpenPopup<UpgradePopup>())
        popup->Init();
}

void OpenUpgradePopupBtn::OnCurrencyChanged(CurrencyType type) {
    if (type == Currency::CurrentWorldMoney())
        UpdateNotif();
}

void OpenUpgradePopupBtn::UpdateNotif() {
    if (!m_upgradePopup)
        m_upgradePopup = UIManager::Instance()->GetPopup<UpgradePopup>();
    // The mark -1 is never stored as a count, so comparing with it tells whether the badge is
    // already announcing. SetAnnouncing therefore runs only when the mode changes, and the loop is
    // not restarted at each change of money.
    const bool hasNewHelpers = !m_upgradePopup->newHelperIndexList.empty();
    if (hasNewHelpers != (m_lastPurchaseCount == kAnnouncingHelpers))
        SetAnnouncing(hasNewHelpers);
    if (hasNewHelpers)
        return;

    const int count = m_upgradePopup->GetPossiblePurchaseCount();
    if (count == 0) {
        m_upgradeBtn->HideNotification();
        return;
    }
    m_upgradeBtn->ShowNotification(std::to_string(count));
    // Counts of 2, 3, 1 and 3 bounce at the first 2 and the first 3 only. A count of zero hides
    // the badge but keeps the highest count, so coming back to 3 does not bounce either.
    if (count > m_lastPurchaseCount) {
        m_upgradeBtn->BounceNotification();
        m_lastPurchaseCount = count;
    }
}

void OpenUpgradePopupBtn::SetAnnouncing(bool isAnnouncing) {
    // Going back to 0 lets the first count after an announcement bounce, even a low one.
    m_lastPurchaseCount = isAnnouncing ? kAnnouncingHelpers : 0;
    m_blinkNotif->SetEnabled(isAnnouncing);
    if (isAnnouncing)
        m_upgradeBtn->ShowNotification("!");
    else
        m_blinkNotif->ApplyColorIndex(0);
    m_upgradeBtn->NotificationAnim()->SetPosLoopActive(isAnnouncing, true);
}

} // namespace Zorvik
