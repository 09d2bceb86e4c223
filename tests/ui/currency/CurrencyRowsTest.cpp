/*
 * Spawns an order bubble and a list bar from templates and checks which currency rows they show.
 * The bubble is filled by direct calls, while the bar follows the balances of the current save.
 * Both readings let time run first, since the rows and the layout need it to settle.
 */
#include "engine/ui/RectTransform.h"
#include "support/InterfaceTest.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/currency/MultiCurrencyDisplay.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using CurrencyRows = InterfaceTest;

TEST_F(CurrencyRows, AnOrderNarrowsAsItsRowsAreFilled) {
    const auto order = Spawn<MultiCurrencyDisplay>("base: ui/bubbles/order");
    const auto width = [&] {
        StepSeconds(0.5);
        return Find<RectTransform>("Bubble")->Size().x;
    };
    order->ShowCurrency(Wheat, 3);
    const float oneRow = width();
    order->ShowCurrency(Egg, 20);
    EXPECT_GT(width(), oneRow + 100);

    // A row at 0 stays until the hide call. Only then does the bubble go back to the width it had
    // with Wheat alone.
    order->UpdateCurrencyValue(Egg, 0);
    order->HideCurrenciesAt0Amount();
    EXPECT_FLOAT_EQ(width(), oneRow);

    order->ResetAllCurrencies();
    order->ShowCurrency(Egg, 2);
    // Two handlers remain, one for Wheat and one for Egg, so showing Egg again after the reset has
    // not added a third.
    EXPECT_FLOAT_EQ(width(), oneRow);
    EXPECT_EQ(order->GetComponentsInChildren<CurrencyDisplayHandler>().size(), 2u);
}

TEST_F(CurrencyRows, AListBarShowsWhatIsListedAndHeld) {
    Datas().AddCurrency(Egg, 4);
    const auto bar = Spawn<CurrencyListTopCanvas>(R"(
        base: ui/kit/top_canvas
        with: {class: CurrencyListTopCanvas}
        components:
          - CurrencyListTopCanvas: {m_currencyDisplayHandlerParent: ./Content, m_currencyHandlerPrefab: ui/hud/material_row})");
    const auto shown = [&] {
        StepSeconds(1);
        std::string rows;
        // A hidden row adds an empty string, so only visible ones reach the result. Wood comes
        // before Egg here although Egg was gained first.
        for (const auto& [type, row] : bar->CurrencyDisplayDictionary())
            rows += row->IsVisible() ? EnumName(type) + row->Counter()->CounterText() : "";
        return rows;
    };
    Datas().AddCurrency(Wood, 7);
    EXPECT_EQ(shown(), "Wood7Egg4");
    // Wood is still held at 7 but is no longer listed, so it drops out while Egg goes on counting
    // from 4 to 5.
    bar->SetCurrencyTypesToDisplay({Egg}, true, true);
    Datas().AddCurrency(Egg, 1);
    EXPECT_EQ(shown(), "Egg5");
}

} // namespace
} // namespace Zorvik
