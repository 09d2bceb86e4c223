#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class AutoAnimateGraphicColor;
class UpgradePopup;
class ZorvikButton;

/// The HUD's way into the upgrade popup. Its badge says "!" while helpers wait to be revealed, and otherwise how many
/// purchases the player can afford.
class OpenUpgradePopupBtn : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenUpgradePopup();
    void UpdateNotif();

protected:
    void OnStart() override;

private:
    static constexpr int kAnnouncingHelpers = -1;

    Routine UpdateNotifOnceRecordsExist();
    void OnCurrencyChanged(CurrencyType type);
    void SetAnnouncing(bool isAnnouncing);

    Ref<ZorvikButton> m_upgradeBtn;
    Ref<AutoAnimateGraphicColor> m_blinkNotif;

    Ref<UpgradePopup> m_upgradePopup;
    /// The highest count since the last "!"; only a higher one bounces.
    int m_lastPurchaseCount = 0;
};

} // namespace Zorvik
