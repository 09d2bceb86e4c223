#pragma once

#include "core/economy/AUpgradeAsset.h"
#include "core/sheets/ISpreadsheetSync.h"
#include "engine/base/Curve.h"

#include <vector>

namespace Zorvik {

/// Price and value are the base plus a curve over the level.
class CurveUpgrade : public AUpgradeAsset {
public:
    enum class RoundedValueType { NONE, FLOOR, CEIL, ROUND };

    void Describe(Fields& fields) override;
    uint64_t GetPrice(int level) const override;
    float GetValue(int level) const override;

private:
    Curve m_priceCurve;
    Curve m_valueCurve;
    RoundedValueType m_roundedValueType = RoundedValueType::ROUND;
};

/// Price and value grow by the same step at each level.
class IncrementalUpgrade : public AUpgradeAsset {
public:
    void Describe(Fields& fields) override;
    uint64_t GetPrice(int level) const override { return m_basePrice + m_incrementalPrice * uint64_t(level); }
    float GetValue(int level) const override { return m_baseValue + m_incrementalValue * float(level); }

private:
    uint64_t m_incrementalPrice = 0;
    float m_incrementalValue = 0;
};

/// Price and value come from tables, filled from the sheet's row of the asset's name. A level beyond a table gets its
/// last entry.
class TableUpgrade : public AUpgradeAsset, public ISpreadsheetSync {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    uint64_t GetPrice(int level) const override;
    float GetValue(int level) const override;
    Ref<Spreadsheet> GetSpreadsheet() const override { return spreadSheet; }
    void OnSpreadsheetSync(const SmartDatas& data) override;

    Ref<Spreadsheet> spreadSheet;

private:
    std::vector<uint64_t> m_customPrices;
    std::vector<float> m_customValues;
};

/// A statistic of the player or of a counter, balanced in a sheet.
class CustomUpgrade : public TableUpgrade {
public:
    void OnSpreadsheetSync(const SmartDatas& data) override;
};

/// The levels of one helper. Its value is what the helper carries, and a second table holds its speed.
class HelperUpgrade : public TableUpgrade {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    /// Also raises the helper's unlock record, which its unlocker has made.
    void Upgrade(bool removeMoney) override;
    void OnSpreadsheetSync(const SmartDatas& data) override;

    float GetMoveSpeedValue(int level) const;
    virtual float GetCurrentMoveSpeedValue() const { return GetMoveSpeedValue(GetCurrentLevel()); }
    virtual std::string GetCurrentMoveSpeedDisplayedValue() const { return DisplayedMoveSpeed(GetCurrentLevel()); }
    virtual std::string GetNextMoveSpeedDisplayedValue() const { return DisplayedMoveSpeed(GetCurrentLevel() + 1); }

    const std::string& helperDisplayName() const { return m_helperDisplayName; }
    const std::string& helperHarvestText() const { return m_helperHarvestText; }
    const std::string& helperTransformText() const { return m_helperTransformText; }
    const std::string& moveSpeedPrefix() const { return m_moveSpeedPrefix; }
    const std::string& moveSpeedSuffix() const { return m_moveSpeedSuffix; }

    /// The ids of the worlds where the helper is offered.
    std::vector<std::string> mapIDAvailability;
    bool isCashier = false;

private:
    std::string DisplayedMoveSpeed(int level) const;

    std::string m_helperDisplayName;
    std::string m_helperHarvestText;
    std::string m_helperTransformText;
    std::string m_moveSpeedPrefix;
    std::string m_moveSpeedSuffix;
    std::vector<float> m_customSecondaryValues;
    float m_moveSpeedDisplayedValueOffset = 0;
};

} // namespace Zorvik
