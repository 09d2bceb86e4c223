/*
 * Enters the core managers and the economy, loading, save and settings types in the type registry.
 * Node reading shows how such an entry is used: the registry finds a type by the name in content
 * and can create a blank object of it.
 */
#include "core/device/DeviceManager.h"
#include "core/device/NetworkManager.h"
#include "core/device/VersionManager.h"
#include "core/economy/Currency.h"
#include "core/economy/CurrencyModel.h"
#include "core/economy/StructuresUpgrades.h"
#include "core/economy/Upgrades.h"
#include "core/loading/ApplicationManager.h"
#include "core/loading/LoadingElementRegister.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/NextSceneLoader.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "core/settings/NotificationPreset.h"
#include "core/settings/ShadingSettingsInfo.h"
#include "core/sheets/Spreadsheet.h"
#include "core/utility/EditorHelpers.h"
#include "core/utility/OnDestroyEvent.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

// Has to run before content that names one of these types is read, because a lookup finds only
// what has been added.
void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<DeviceManager>();
    types.Add<NetworkManager>();
    types.Add<VersionManager>();
    types.Add<Currency>();
    types.Add<CurrencyModel>();
    types.Add<StructuresUpgrades>();
    types.Add<CurveUpgrade>();
    types.Add<CustomUpgrade>();
    types.Add<HelperUpgrade>();
    types.Add<IncrementalUpgrade>();
    types.Add<ApplicationManager>();
    // LoadingElement.h has no include of its own here; it comes in through DeviceManager.h and
    // NetworkManager.h.
    types.Add<LoadingElement>();
    types.Add<LoadingElementRegister>();
    types.Add<LoadingManager>();
    types.Add<NextSceneLoader>();
    types.Add<GameDatas>();
    types.Add<GameAssets>();
    types.Add<GameConfig>();
    types.Add<NotificationContent>();
    types.Add<Spreadsheet>();

    types.Add<KeyboardShortcutEditor>();
    types.Add<OnDestroyEvent>();
    types.Add<ScreenshotUtility>();
    types.Add<ShadingSettingsInfo>();
}

} // namespace Zorvik
