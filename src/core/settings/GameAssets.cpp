/*
 * Ties the game's shared assets to named fields, tests them for consistency and indexes workers by
 * the upgrade that hires them. Describe hands the stored members to Fields, and the nested structs
 * do the same with theirs. Check and Initialize both read those members, so they are of use only
 * once the fields are filled.
 */
#include "core/settings/GameAssets.h"

#include "characters/customers/CustomerEM.h"
#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "core/economy/StructuresUpgrades.h"
#include "core/economy/Upgrades.h"
#include "core/loading/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialogueData.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/map/MapConfig.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {

GameAssets& GameAssets::current() {
    return ApplicationManager::assets();
}

// workersFromUpgrade is absent here because Initialize derives it from workers.
void GameAssets::Describe(Fields& fields) {
    fields.Required("structuresUpgrades", structuresUpgrades);
    fields("currencies", currencies);
    fields("interactionAssets", interactionAssets);
    fields("dialogCharacters", dialogCharacters);
    fields("allDialogues", allDialogues);
    fields("upgrades", upgrades);
    fields("workers", workers);
    fields("mapConfigArray", mapConfigArray);
    fields("customer", customer);
    fields("ui", ui);
}

void GameAssets::InteractionAsset::Describe(Fields& fields) {
    fields("icon", icon);
    fields("outline", outline);
}

void GameAssets::UI::Describe(Fields& fields) {
    fields("modal", modal);
    fields("popupWindow", popupWindow);
    fields("uiGrayScaleMat", uiGrayScaleMat);
    fields("defaultFontAsset", defaultFontAsset);
    fields("defaultBlackVeilFontAsset", defaultBlackVeilFontAsset);
    fields("currentUIColorInHierarchy", currentUIColorInHierarchy);
    fields("worldMessageDisplay", worldMessageDisplay);
    fields("worldMessageCanvas", worldMessageCanvas);
}

void GameAssets::Check(ContentCheck& check) {
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // A missing entry and a misfiled one give the same error: an asset of type Flour under the
        // key Wheat is reported for Wheat.
        const Ref<Currency> currency = currencies.ValueOr(type);
        if (type != CurrencyType::Unknown && (!currency || currency->type != type))
            check.Error("currencies needs an asset of the type " + EnumName(type) + " under that name");
    }
    OrderedSet<std::string> saveKeys;
    for (const Ref<AUpgradeAsset>& upgrade : upgrades) {
        // Add returns false for a key already in the set, so three upgrades with one key give two
        // errors.
        if (upgrade && !saveKeys.Add(upgrade->saveKey()))
            check.Error("two upgrades have the save key " + upgrade->saveKey());
    }
}

void GameAssets::Initialize() {
    // Clearing first lets a repeated call rebuild the map without pairs left from the last one.
    workersFromUpgrade.clear();
    for (const Ref<WorkerEM>& worker : workers) {
        // A worker without an upgrade has no key to be found by, so it is logged and left out.
        if (worker->upgradeAsset())
            workersFromUpgrade.Add(worker->upgradeAsset(), worker);
        else
            Log::Error(worker, "Worker {} has no upgrade asset.", worker->Name());
    }
}

} // namespace Zorvik
