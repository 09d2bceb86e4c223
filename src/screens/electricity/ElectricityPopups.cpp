/*
 * Fills a popup with one row for each entry of a currency map, or shows a notice when the map is
 * empty. Init can be called again on the same popup, since the rows it spawned are remembered in a
 * list and destroyed before new ones are made.
 */
#include "screens/electricity/ElectricityPopups.h"

#include "engine/Essentials.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyDisplayHandler.h"

namespace Zorvik {

void ElectricityPopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_currencyDisplayHandlerParent", m_currencyDisplayHandlerParent);
    fields.Required("m_currencyHandlerPrefab", m_currencyHandlerPrefab);
    fields.Required("m_closeBtn", m_closeBtn);
    fields.Required("m_noProductionGO", m_noProductionGO);
    fields.Required("m_someProductionDoneGO", m_someProductionDoneGO);
}

void ElectricityPopup::OnLoad() {
    AUIPopup::OnLoad();
    m_closeBtn->onClick.Add(this, &ElectricityPopup::OnCloseBtnClicked);
}

void ElectricityPopup::Init(const OrderedMap<CurrencyType, int>& currencyDictionary) {
    for (const Ref<CurrencyDisplayHandler>& row : m_spawnedList)
        row->DestroyObject();
    // The destroyed rows must leave the list too, or the next Init would destroy them again.
    m_spawnedList.clear();

    // Exactly one of the two objects is on: an empty map shows the first, a map with a single
    // entry shows the second and one row.
    m_noProductionGO->SetActive(currencyDictionary.empty());
    m_someProductionDoneGO->SetActive(!currencyDictionary.empty());
    for (const auto& [type, count] : currencyDictionary) {
        const Ref<CurrencyDisplayHandler> row = Instantiate(m_currencyHandlerPrefab, m_currencyDisplayHandlerParent);
        row->currencytype = type;
        row->SetValueInstant(float(count), true, CurrencyDisplayHandler::kWholeNumber);
        // Takes no argument, so the row's currencytype has to be assigned before this call.
        row->UpdateType();
        m_spawnedList.push_back(row);
    }
}

} // namespace Zorvik
