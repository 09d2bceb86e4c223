#pragma once

#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

/// A layer of the HUD with a row for each currency of a list, kept in step with the save.
class ACurrencyBar : public AUITopCanvas {
public:
    using Rows = OrderedMap<CurrencyType, Ref<CurrencyDisplayHandler>>;

    /// Listed, and either held or of a kind that shows at 0.
    bool CurrencyTypeShouldBeVisible(CurrencyType type) const;
    /// Applies that rule to each row, and hides the bar when no row is left. `Visible()` does not change.
    void CheckAndSetVisibilityForAllTypes();
    OrderedMap<CurrencyType, Ref<RectTransform>> CurrencyIcons() override;

protected:
    void OnCreate() override;
    virtual void OnCurrencyChanged(CurrencyType type) = 0;
    virtual const std::vector<CurrencyType>& ListedCurrencies() const = 0;
    virtual const Rows& AllRows() const = 0;
};

/// A bar whose rows are all made when the interface loads: the money, or the materials.
class CurrencyTopCanvas : public ACurrencyBar {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Makes the rows, unless there are some already.
    void InitDisplayHandler();
    OrderedMap<CurrencyType, Ref<RectTransform>> CurrencyIcons() override;
    /// Throws for a currency that the bar does not hold, as UpdateValue does.
    Ref<RectTransform> GetCurrencyIconRectTfm(CurrencyType currencyType) const;
    /// `AnyMoney` shows the moneys of all unlocked worlds.
    void DisplaySpecificCurrencyOnly(CurrencyType type);
    void UpdateAll(bool instant);
    void UpdateValue(CurrencyType type, bool instant);

    Rows currencyDictionary;

protected:
    void OnStart() override;

private:
    void OnCurrencyChanged(CurrencyType type) override;
    const std::vector<CurrencyType>& ListedCurrencies() const override { return m_currentCurrencyToInstantiateList; }
    const Rows& AllRows() const override { return currencyDictionary; }

    std::vector<CurrencyType> m_currentCurrencyToInstantiateList;
    Ref<RectTransform> m_currencyDisplayParent;
    Ref<CurrencyDisplayHandler> m_currencyPrefab;
    /// Rows come and go with their amounts, rather than by DisplaySpecificCurrencyOnly.
    bool m_manageCounterVisibility = false;
};

/// A bar whose list can change, and whose rows are made on demand. An empty list means every currency.
class CurrencyListTopCanvas : public ACurrencyBar {
public:
    void Describe(Fields& fields) override;

    const std::vector<CurrencyType>& CurrentCurrencyToDisplayList() const { return m_currentCurrencyToDisplayList; }
    const Rows& CurrencyDisplayDictionary() const { return m_currencyDisplayDictionary; }
    void SetCurrencyTypesToDisplay(std::vector<CurrencyType> currenciesToDisplay, bool skipAnimation,
                                   bool updateValueFromData);

protected:
    void OnCreate() override;

private:
    void OnCurrencyChanged(CurrencyType type) override;
    const std::vector<CurrencyType>& ListedCurrencies() const override { return m_currentCurrencyToDisplayList; }
    const Rows& AllRows() const override { return m_currencyDisplayDictionary; }
    void AddRow(CurrencyType type);

    std::vector<CurrencyType> m_currentCurrencyToDisplayList;
    Ref<RectTransform> m_currencyDisplayHandlerParent;
    Ref<CurrencyDisplayHandler> m_currencyHandlerPrefab;
    Rows m_currencyDisplayDictionary;
};

} // namespace Zorvik
