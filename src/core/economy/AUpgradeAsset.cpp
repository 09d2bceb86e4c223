/*
 * Sells an upgrade one level at a time. Upgrade raises the level that the save holds under
 * m_saveKey, takes the payment if asked, then tells analytics and the listeners and requests a
 * save. The asset itself keeps no progress: level and balance are read from GameDatas::current()
 * at each call, so a query made after a purchase sees its result, and two assets with the same key
 * would share one level.
 */
#include "core/economy/AUpgradeAsset.h"

#include "core/economy/Currency.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/utility/MathHelper.h"
#include "engine/ui/Sprite.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ProgressionEvents.h"

namespace Zorvik {

void AUpgradeAsset::Describe(Fields& fields) {
    fields.Required("m_saveKey", m_saveKey);
    fields("m_displayName", m_displayName);
    fields("m_prefix", m_prefix);
    fields("m_suffix", m_suffix);
    fields("m_useEngineeringNotation", m_useEngineeringNotation);
    fields("m_sprite", m_sprite);
    fields("m_outlineSprite", m_outlineSprite);
    fields("m_baseValue", m_baseValue).InRange(0, kLargestUpgradeValue);
    fields("m_displayedValueOffset", m_displayedValueOffset).InRange(-kLargestUpgradeValue, kLargestUpgradeValue);
    fields("m_basePrice", m_basePrice).InRange(0, kHighestPrice);
    fields("m_currencyType", m_currencyType);
    fields("m_isInfinite", m_isInfinite);
    fields("m_maxLevel", m_maxLevel).InRange(0, kHighestUpgradeLevel);
}

void AUpgradeAsset::Upgrade(bool removeMoney) {
    GameDatas& datas = GameDatas::current();
    // Read before the level goes up, because the price follows the saved level; after the
    // increment it would be the price of the next one.
    const uint64_t price = GetCurrentPrice();
    const int level = ++datas.upgradeLevels[m_saveKey];
    if (removeMoney)
        datas.RemoveCurrency(currencyType(), price, FeedbackFlags::Haptic, CurrencyRemoveMode::Spent);
    AnalyticsManager::SendEvent("Upgrade", {{"name", m_displayName}, {"level", level}});
    onUpgradeDone();
    ApplicationManager::RequestSave();
    // Reads the level just written: with m_maxLevel 3, the purchase that goes from 2 to 3 fires
    // onMaxedOut.
    if (IsMaxedOut())
        onMaxedOut();
    // Carries the number after the level reached: reaching level 1 reports "_Upgrade_2".
    ProgressionEvents::Checkpoint(m_displayName + "_Upgrade_" + std::to_string(level + 1));
}

int AUpgradeAsset::GetCurrentLevel() const {
    return GameDatas::current().upgradeLevels.ValueOr(m_saveKey);
}

CurrencyType AUpgradeAsset::currencyType() const {
    return Currency::Resolve(m_currencyType);
}

std::string AUpgradeAsset::FormatValue(float value, std::string_view pattern) const {
    return m_useEngineeringNotation ? MathHelper::ConvertToEngineeringNotation(value, 3, 3)
                                    : MathHelper::FormatNumber(value, pattern);
}

std::string AUpgradeAsset::DisplayedValue(float value) const {
    // The offset changes only what is shown: a value of 5 with an offset of 2 is formatted as 3.
    return m_prefix + FormatValue(value - m_displayedValueOffset, "0.#") + m_suffix;
}

uint64_t AUpgradeAsset::OwnedAmount() const {
    return GameDatas::current().currencies.At(currencyType());
}

} // namespace Zorvik
