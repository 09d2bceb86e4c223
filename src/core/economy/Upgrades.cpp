/*
 * Computes the price and value of an upgrade at a level, from curves or from tables that a
 * spreadsheet can refill. Table lookups go through one clamping helper, and the content checks
 * make sure that the tables reach far enough for the levels in use. The helper kind adds a second
 * table for speed and keeps a level in the save data as well. Overrides of the sync, check and
 * describe steps call the table version first and then handle what they add.
 */
#include "core/economy/Upgrades.h"

#include "core/save/GameDatas.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace Zorvik {

namespace {

/// Displays ask for the level after the last, and a save may be older than a shortened table.
template <class T>
T EntryAt(const std::vector<T>& table, int level) {
    // Level 7 of a 5-entry table reads index 4, and a negative level reads index 0. An empty table
    // also ends up at index 0, where `at` throws.
    return table.at(std::max(0, std::min(level, int(table.size()) - 1)));
}

// Demands one entry even if `needed` is 0, because EntryAt has nothing to fall back on in an empty
// table.
void CheckLength(ContentCheck& check, std::string_view field, size_t length, int needed) {
    if (int(length) < std::max(needed, 1))
        check.Error(fmt::format("{} has {} entries, and needs {}", field, length, std::max(needed, 1)));
}

} // namespace

void CurveUpgrade::Describe(Fields& fields) {
    AUpgradeAsset::Describe(fields);
    fields("m_priceCurve", m_priceCurve);
    fields("m_valueCurve", m_valueCurve);
    fields("m_roundedValueType", m_roundedValueType);
}

uint64_t CurveUpgrade::GetPrice(int level) const {
    // The curve's fraction is cut off, and the signed step lets it be negative: base 100 with a
    // curve at -20.7 gives 80. A negative float turned straight into an unsigned number would be
    // undefined.
    return m_basePrice + uint64_t(int64_t(m_priceCurve.Evaluate(float(level))));
}

float CurveUpgrade::GetValue(int level) const {
    // Rounding applies to the sum, not to the curve alone: 1.5 + 2.3 = 3.8 gives 3 with FLOOR and
    // 4 with CEIL.
    const float value = m_baseValue + m_valueCurve.Evaluate(float(level));
    switch (m_roundedValueType) {
    case RoundedValueType::FLOOR:
        return std::floor(value);
    case RoundedValueType::CEIL:
        return std::ceil(value);
    case RoundedValueType::ROUND:
        return float(Round(value));
    case RoundedValueType::NONE:
        break;
    }
    return value;
}

void IncrementalUpgrade::Describe(Fields& fields) {
    AUpgradeAsset::Describe(fields);
    fields("m_incrementalPrice", m_incrementalPrice).InRange(0, kHighestPrice);
    fields("m_incrementalValue", m_incrementalValue).InRange(-kLargestUpgradeValue, kLargestUpgradeValue);
}

void TableUpgrade::Describe(Fields& fields) {
    AUpgradeAsset::Describe(fields);
    fields("spreadSheet", spreadSheet);
    fields("m_customPrices", m_customPrices).InRange(0, kHighestPrice);
    fields("m_customValues", m_customValues).InRange(0, kLargestUpgradeValue);
}

void TableUpgrade::Check(ContentCheck& check) {
    // With a maxLevel() of 5, prices need entries 0 to 4, while values need 0 to 5, as the last
    // level has a value too.
    CheckLength(check, "m_customPrices", m_customPrices.size(), maxLevel());
    CheckLength(check, "m_customValues", m_customValues.size(), maxLevel() + 1);
}

uint64_t TableUpgrade::GetPrice(int level) const {
    return EntryAt(m_customPrices, level);
}

float TableUpgrade::GetValue(int level) const {
    return EntryAt(m_customValues, level);
}

void TableUpgrade::OnSpreadsheetSync(const SmartDatas& data) {
    // A sheet without a row for this asset leaves the present tables as they are.
    if (!data.GotID(Name()))
        return;
    m_customPrices = data.GetValue<std::vector<uint64_t>>(Name(), "Costs");
    m_customValues = data.GetValue<std::vector<float>>(Name(), "Values");
}

void CustomUpgrade::OnSpreadsheetSync(const SmartDatas& data) {
    Log::Debug("{}", Name());
    TableUpgrade::OnSpreadsheetSync(data);
}

void HelperUpgrade::Describe(Fields& fields) {
    TableUpgrade::Describe(fields);
    fields("mapIDAvailability", mapIDAvailability);
    fields("isCashier", isCashier);
    fields("m_helperDisplayName", m_helperDisplayName);
    fields("m_helperHarvestText", m_helperHarvestText);
    fields("m_helperTransformText", m_helperTransformText);
    fields("m_moveSpeedPrefix", m_moveSpeedPrefix);
    fields("m_moveSpeedSuffix", m_moveSpeedSuffix);
    fields("m_customSecondaryValues", m_customSecondaryValues).InRange(0, kLargestUpgradeValue);
    fields("m_moveSpeedDisplayedValueOffset", m_moveSpeedDisplayedValueOffset)
        .InRange(-kLargestUpgradeValue, kLargestUpgradeValue);
}

void HelperUpgrade::Check(ContentCheck& check) {
    TableUpgrade::Check(check);
    CheckLength(check, "m_customSecondaryValues", m_customSecondaryValues.size(), maxLevel() + 1);
}

void HelperUpgrade::Upgrade(bool removeMoney) {
    TableUpgrade::Upgrade(removeMoney);
    // Read after the base call, so the record follows the level as that call left it. The record
    // is one higher: level 2 is stored as 3.
    GameDatas::current().unlockableSavedInfosDictionary.At(saveKey())->SetCurrentLevel(uint64_t(GetCurrentLevel()) + 1);
}

void HelperUpgrade::OnSpreadsheetSync(const SmartDatas& data) {
    TableUpgrade::OnSpreadsheetSync(data);
    // The early return in the base method ends only that method, so the row has to be looked for
    // again.
    if (data.GotID(Name()))
        m_customSecondaryValues = data.GetValue<std::vector<float>>(Name(), "Secondary Values");
}

float HelperUpgrade::GetMoveSpeedValue(int level) const {
    return EntryAt(m_customSecondaryValues, level);
}

std::string HelperUpgrade::DisplayedMoveSpeed(int level) const {
    // The offset changes only the text: a speed of 3.5 with an offset of 1 is shown as 2.5, while
    // GetMoveSpeedValue still gives 3.5.
    const float shown = GetMoveSpeedValue(level) - m_moveSpeedDisplayedValueOffset;
    return m_moveSpeedPrefix + FormatValue(shown, "0.##") + m_moveSpeedSuffix;
}

} // namespace Zorvik
