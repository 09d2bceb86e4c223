#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/OrderedMap.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class CurrencyDisplayHandler;
class RectTransform;

/// Explains the water wheel, which works once this has been closed.
class ElectricityTutoPopup final : public AClosablePopup {
public:
    /// It has nothing to set up.
    void Init() const {}

protected:
    bool UsesPanelRoutine() const override { return true; }
};

/// Sums up a run of electricity.
class ElectricityPopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;
    void OnLoad() override;

    /// Replaces the rows with one for each good that was made.
    void Init(const OrderedMap<CurrencyType, int>& currencyDictionary);

private:
    void OnCloseBtnClicked() { Close(); }

    Ref<RectTransform> m_currencyDisplayHandlerParent;
    Ref<CurrencyDisplayHandler> m_currencyHandlerPrefab;
    Ref<ZorvikButton> m_closeBtn;
    Ref<SceneObject> m_noProductionGO;
    Ref<SceneObject> m_someProductionDoneGO;

    std::vector<Ref<CurrencyDisplayHandler>> m_spawnedList;
};

} // namespace Zorvik
