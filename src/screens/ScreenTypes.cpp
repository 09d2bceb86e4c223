#include "engine/content/TypeRegistry.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/settings/RatingPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "screens/upgrades/OpenUpgradePopupBtn.h"
#include "screens/upgrades/UpgradeBtnGroup.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "screens/upgrades/UpgradeDotGaugeDisplay.h"
#include "screens/upgrades/UpgradeHelperUnlockLine.h"
#include "screens/upgrades/UpgradeHireContainer.h"
#include "screens/upgrades/UpgradePopup.h"

namespace Zorvik {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<GamePanel>();
    types.Add<MainPanel>();
    types.Add<RatingPopup>();
    types.Add<SettingsPopup>();
    types.Add<GDPRPopup>();
    types.Add<OfflinePopup>();

    types.Add<OpenUpgradePopupBtn>();
    types.Add<UpgradeBtnGroup>();
    types.Add<UpgradeDisplay>();
    types.Add<UpgradeDot>();
    types.Add<UpgradeDotGaugeDisplay>();
    types.Add<UpgradeHelperDescriptionDisplay>();
    types.Add<UpgradeHelperUnlockLine>();
    types.Add<UpgradeHireContainer>();
    types.Add<UpgradeIconDisplay>();
    types.Add<UpgradeLevelDisplay>();
    types.Add<UpgradePopup>();
    types.Add<UpgradeStatsDisplay>();
    types.Add<UpgradeStatsMoveSpeedDisplay>();
    types.Add<UpgradeTitleDisplay>();
}

} // namespace Zorvik
