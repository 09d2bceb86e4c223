#pragma once

#include "core/economy/CurrencyType.h"
#include "screens/upgrades/UpgradeElementDisplays.h"
#include "services/ads/AdResults.h"

namespace Zorvik {

class ZorvikButton;

/// Sells the next level: for money or, to a player who lacks that, for a video.
class UpgradeBtnGroup : public AUpgradeElementDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;
    void OnUpgradeDone() override { UpdateDisplay(false); }

    /// False when a video is asked for, and true when it is over.
    static inline StaticEvent<bool> onSetCanClickAction;

protected:
    void OnCreate() override;

private:
    void OnClickUpgrade();
    void OnClickVideo();
    void OnVideoEnded(RewardedVideoEvent result);
    void OnCurrencyChanged(CurrencyType type);

    bool m_useRvWhenOutOfMoney = true;
    Ref<ZorvikButton> m_upgradeBtn;
    Ref<ZorvikButton> m_upgradeRVBtn;
    Ref<SceneObject> m_maxedOutContainer;
};

} // namespace Zorvik
