/*
 * Keeps rows of currency amounts in step with the save. The shared base subscribes to the save's
 * change event and decides which rows show; each bar below it supplies its list and its rows, and
 * reacts to a change by counting the row to the saved amount. One bar makes its rows together from
 * a fixed list, the other adds them as its list changes. Rows are made hidden, so a visibility
 * pass has to follow before they appear.
 */
#include "ui/currency/CurrencyTopCanvas.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/RectTransform.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/map/MapConfig.h"

namespace Zorvik {

namespace {

using Row = CurrencyDisplayHandler;

// The saved amount is written while the row is still hidden, so it appears with the right number
// instead of counting up to it.
Ref<Row> CreateRow(const Ref<Row>& prefab, const Ref<Transform>& parent, CurrencyType type) {
    const Ref<Row> row = Row::CreateHidden(prefab, parent, type);
    row->SetValueInstantFromData(true, Row::kWholeNumber);
    return row;
}

void CountToSavedAmount(Row& row) {
    row.UpdateValueFromData({}, {}, Row::kWholeNumber);
}

/// Where worlds share a money, the last of them decides.
bool IsMoneyOfUnlockedWorld(CurrencyType type) {
    // Stays false for a type that is no world's money.
    bool isUnlocked = false;
    for (const Ref<MapConfig>& world : GameAssets::current().mapConfigArray) {
        if (world->worldCurrency == type)
            isUnlocked = world->WorldIsUnlocked();
    }
    return isUnlocked;
}

} // namespace

void ACurrencyBar::OnCreate() {
    AUITopCanvas::OnCreate();
    // The handler is virtual, so the event reaches the derived bar's version. It can fire before
    // OnStart has made the rows.
    GameDatas::onCurrencyChanged.Add(this, &ACurrencyBar::OnCurrencyChanged);
}

bool ACurrencyBar::CurrencyTypeShouldBeVisible(CurrencyType type) const {
    // An amount of 5 shows the row. An amount of 0 shows it only if the currency is not marked
    // `onlyVisibleWhenGreaterThanZero`. The list is checked first, so an unlisted type is hidden
    // whatever its amount.
    return Contains(ListedCurrencies(), type) &&
           (GameDatas::current().currencies.ValueOr(type) != 0 || !Currency::Of(type).onlyVisibleWhenGreaterThanZero);
}

void ACurrencyBar::CheckAndSetVisibilityForAllTypes() {
    bool hasVisibleRow = false;
    // Goes over the rows, not the list, so a row whose type has left the list gets hidden here.
    for (const auto& [type, row] : AllRows()) {
        const bool visible = CurrencyTypeShouldBeVisible(type);
        row->SetVisible(visible);
        // One visible row is enough to keep the bar. With no rows at all the bar is hidden.
        hasVisibleRow |= visible;
    }
    m_rectVisbility->SetVisible(hasVisibleRow);
}

// Includes the icons of hidden rows.
OrderedMap<CurrencyType, Ref<RectTransform>> ACurrencyBar::CurrencyIcons() {
    OrderedMap<CurrencyType, Ref<RectTransform>> icons;
    for (const auto& [type, row] : AllRows())
        icons.Add(type, row->Display()->iconRectTfm);
    return icons;
}

void CurrencyTopCanvas::Describe(Fields& fields) {
    ACurrencyBar::Describe(fields);
    fields("m_currentCurrencyToInstantiateList", m_currentCurrencyToInstantiateList);
    fields.Required("m_currencyDisplayParent", m_currencyDisplayParent);
    fields.Required("m_currencyPrefab", m_currencyPrefab);
    fields("currencyDictionary", currencyDictionary);
    fields("m_manageCounterVisibility", m_manageCounterVisibility);
}

void CurrencyTopCanvas::Check(ContentCheck& check) {
    OrderedSet<CurrencyType> listed;
    for (const CurrencyType type : m_currentCurrencyToInstantiateList) {
        // Add fails on a repeat. InitDisplayHandler makes a row for each entry, so a repeated type
        // would produce a second row for a key already taken.
        if (!listed.Add(type))
            check.Error("the bar lists " + EnumName(type) + " twice");
    }
}

void CurrencyTopCanvas::InitDisplayHandler() {
    // Lets OnStart and CurrencyIcons both call this, in either order, without doubling the rows.
    if (!currencyDictionary.empty())
        return;
    for (const CurrencyType type : m_currentCurrencyToInstantiateList)
        currencyDictionary.Add(type, CreateRow(m_currencyPrefab, m_currencyDisplayParent, type));
}

OrderedMap<CurrencyType, Ref<RectTransform>> CurrencyTopCanvas::CurrencyIcons() {
    // The icons may be asked for before OnStart has run.
    InitDisplayHandler();
    return ACurrencyBar::CurrencyIcons();
}

// Unlike CurrencyIcons, this makes no rows, so InitDisplayHandler must have run first.
Ref<RectTransform> CurrencyTopCanvas::GetCurrencyIconRectTfm(CurrencyType currencyType) const {
    return currencyDictionary.At(currencyType)->Display()->iconRectTfm;
}

void CurrencyTopCanvas::OnStart() {
    InitDisplayHandler();
    // Rows made earlier, through CurrencyIcons, may hold an amount that has changed since, so all
    // are read again before any is shown.
    UpdateAll(true);
    if (m_manageCounterVisibility)
        CheckAndSetVisibilityForAllTypes();
    else
        DisplaySpecificCurrencyOnly(Currency::CurrentWorldMoney());
}

// Looks at the type alone, never at the amount, and leaves the bar itself as it is. A type without
// a row hides every row.
void CurrencyTopCanvas::DisplaySpecificCurrencyOnly(CurrencyType type) {
    for (const auto& [rowType, row] : currencyDictionary)
        row->SetVisible(type == CurrencyType::AnyMoney ? IsMoneyOfUnlockedWorld(rowType) : rowType == type);
}

void CurrencyTopCanvas::UpdateAll(bool instant) {
    for (const auto& [type, row] : currencyDictionary)
        UpdateValue(type, instant);
}

void CurrencyTopCanvas::UpdateValue(CurrencyType type, bool instant) {
    Row& row = *currencyDictionary.At(type);
    if (instant)
        row.SetValueInstantFromData(false, Row::kWholeNumber);
    else
        CountToSavedAmount(row);
}

void CurrencyTopCanvas::OnCurrencyChanged(CurrencyType type) {
    // The event reports any currency, and UpdateValue throws for one without a row.
    if (currencyDictionary.Contains(type))
        UpdateValue(type, false);
    if (m_manageCounterVisibility)
        CheckAndSetVisibilityForAllTypes();
}

void CurrencyListTopCanvas::Describe(Fields& fields) {
    ACurrencyBar::Describe(fields);
    fields("m_currentCurrencyToDisplayList", m_currentCurrencyToDisplayList);
    fields.Required("m_currencyDisplayHandlerParent", m_currencyDisplayHandlerParent);
    fields.Required("m_currencyHandlerPrefab", m_currencyHandlerPrefab);
}

void CurrencyListTopCanvas::OnCreate() {
    ACurrencyBar::OnCreate();
    // Filled in only here, from the currencies the save holds at this moment. The two skipped
    // values do not name one particular currency.
    if (m_currentCurrencyToDisplayList.empty()) {
        for (const auto& [type, amount] : GameDatas::current().currencies) {
            if (type != CurrencyType::Unknown && type != CurrencyType::AnyMoney)
                m_currentCurrencyToDisplayList.push_back(type);
        }
    }
    // The list is passed by value, so the move inside takes from a copy and not from the member
    // being assigned.
    SetCurrencyTypesToDisplay(m_currentCurrencyToDisplayList, true, true);
}

// A new row takes the saved amount whatever the flags say. An existing row jumps to it with both
// flags set, counts to it with `updateValueFromData` alone, and otherwise keeps its number.
// `skipAnimation` affects numbers only; rows still show and hide with the animator's own duration.
void CurrencyListTopCanvas::SetCurrencyTypesToDisplay(std::vector<CurrencyType> currenciesToDisplay, bool skipAnimation,
                                                      bool updateValueFromData) {
    m_currentCurrencyToDisplayList = std::move(currenciesToDisplay);
    for (const CurrencyType type : m_currentCurrencyToDisplayList) {
        const Ref<Row> row = m_currencyDisplayDictionary.ValueOr(type);
        if (!row)
            AddRow(type);
        else if (updateValueFromData && skipAnimation)
            row->SetValueInstantFromData(true, Row::kWholeNumber);
        else if (updateValueFromData)
            CountToSavedAmount(*row);
    }
    CheckAndSetVisibilityForAllTypes();
}

void CurrencyListTopCanvas::OnCurrencyChanged(CurrencyType type) {
    // Rows off the list are not updated. One that returns to the list shows its old number unless
    // `updateValueFromData` is set.
    if (!Contains(m_currentCurrencyToDisplayList, type))
        return;
    if (const Ref<Row> row = m_currencyDisplayDictionary.ValueOr(type))
        CountToSavedAmount(*row);
    else
        AddRow(type);
    CheckAndSetVisibilityForAllTypes();
}

// The row is still hidden on return; both callers run the visibility pass afterwards.
void CurrencyListTopCanvas::AddRow(CurrencyType type) {
    m_currencyDisplayDictionary[type] = CreateRow(m_currencyHandlerPrefab, m_currencyDisplayHandlerParent, type);
}

} // namespace Zorvik
