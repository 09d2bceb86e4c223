#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/content/Asset.h"

#include <string>

namespace Zorvik {

class Sprite;

/// A statistic that can be bought level by level, from level 0. The asset knows the price and value at each level; the
/// level reached is in the save.
class AUpgradeAsset : public Asset {
public:
    /// What the numbers of an upgrade can be: a price past this is never earned, and a value past this plays no more.
    static constexpr double kHighestPrice = 1e12;
    static constexpr double kLargestUpgradeValue = 1e6;
    static constexpr int kHighestUpgradeLevel = 1000;

    void Describe(Fields& fields) override;

    /// Buys one level. It checks neither the price nor the maximum: ask CanUpgrade first.
    virtual void Upgrade(bool removeMoney);

    virtual uint64_t GetCurrentPrice() const { return GetPrice(GetCurrentLevel()); }
    virtual float GetCurrentValue() const { return GetValue(GetCurrentLevel()); }
    virtual std::string GetCurrentDisplayedValue() const { return DisplayedValue(GetCurrentValue()); }
    virtual std::string GetNextDisplayedValue() const { return DisplayedValue(GetValue(GetCurrentLevel() + 1)); }
    virtual int GetCurrentLevel() const;
    virtual bool CanUpgrade() const { return CanUpgrade(GetCurrentLevel(), OwnedAmount()); }
    virtual int GetPurchasableUpgradesAmount() const {
        return GetPurchasableUpgradesAmount(GetCurrentLevel(), OwnedAmount());
    }
    /// What it costs to go from that level to the next.
    virtual uint64_t GetPrice(int /*level*/) const { return m_basePrice; }
    virtual float GetValue(int /*level*/) const { return m_baseValue; }
    virtual bool CanUpgrade(int level, uint64_t money) const { return !IsMaxedOut(level) && money >= GetPrice(level); }
    /// Never more than 1.
    virtual int GetPurchasableUpgradesAmount(int fromLevel, uint64_t money) const {
        return CanUpgrade(fromLevel, money) ? 1 : 0;
    }
    /// Does not look at the maximum.
    virtual bool HasEnoughCurrencyForCurrentUpgrade() const { return OwnedAmount() >= GetCurrentPrice(); }
    virtual bool IsMaxedOut() const { return IsMaxedOut(GetCurrentLevel()); }
    virtual bool IsMaxedOut(int levelTarget) const { return !m_isInfinite && levelTarget >= m_maxLevel; }

    const std::string& saveKey() const { return m_saveKey; }
    const std::string& displayName() const { return m_displayName; }
    const std::string& prefix() const { return m_prefix; }
    const std::string& suffix() const { return m_suffix; }
    bool useEngineeringNotation() const { return m_useEngineeringNotation; }
    const Ref<Sprite>& sprite() const { return m_sprite; }
    const Ref<Sprite>& outlineSprite() const { return m_outlineSprite; }
    /// For a helper, the price of hiring.
    uint64_t basePrice() const { return m_basePrice; }
    bool IsInfinite() const { return m_isInfinite; }
    int maxLevel() const { return m_maxLevel; }
    /// What levels are paid with, AnyMoney resolved to the current world's money.
    CurrencyType currencyType() const;

    Event<> onUpgradeDone;
    /// Follows the onUpgradeDone of the last level.
    Event<> onMaxedOut;

protected:
    /// In engineering notation if the asset asks for that, else by a pattern of MathHelper::FormatNumber.
    std::string FormatValue(float value, std::string_view pattern) const;

    float m_baseValue = 0;
    uint64_t m_basePrice = 0;

private:
    std::string DisplayedValue(float value) const;
    uint64_t OwnedAmount() const;

    std::string m_saveKey;
    std::string m_displayName;
    std::string m_prefix;
    std::string m_suffix;
    bool m_useEngineeringNotation = false;
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_outlineSprite;
    float m_displayedValueOffset = 0;
    CurrencyType m_currencyType = CurrencyType::AnyMoney;
    bool m_isInfinite = false;
    int m_maxLevel = 0;
};

} // namespace Zorvik
