/*
 * Checks the permanent display over the game: the currency bars, the debug buttons and the
 * electricity indicator. Balances, settings and availability are changed through the same calls
 * the game uses, and the tests read back the visible rows as text such as "Stone 12" or the scale
 * of the indicator.
 */
#include "screens/hud/GamePanel.h"

#include "progression/worlds/GameManager.h"
#include "stations/electricity/Electricity.h"
#include "support/ScreenTest.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyTopCanvas.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class Hud : public ScreenTest {
protected:
    /// What the bars show, from the top.
    std::vector<std::string> BarRows() {
        // The rows and their counters need time to settle, since the text read below is the number
        // on show and not the balance.
        StepSeconds(1.5);
        std::vector<std::string> rows;
        for (const auto& [type, bar] : Windows().topCanvasesDictionary()) {
            const Ref<CurrencyDisplayHandler> row = bar->currencyDictionary.At(type);
            if (row->IsVisible())
                rows.push_back(EnumName(type) + " " + row->Counter()->CounterText());
        }
        return rows;
    }
};

TEST_F(Hud, TheBarsShowTheWorldsMoneyAndTheMaterialsThatAreHeld) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 1240; });
    Play();
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 1240"));

    Datas().AddCurrency(Stone, 12);
    Datas().RemoveCurrency(MoneyWorld001, 1240);
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 0", "Stone 12"));

    // Wood goes up to 3 and back to 0, so its row must be gone again, while the money of the
    // current world keeps its row even at 0. The stone is carried over to the second world.
    Datas().AddCurrency(Wood, 3);
    Datas().RemoveCurrency(Wood, 3);
    GameManager::Instance()->GoToWorld(1, false);
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld002 0", "Stone 12"));
}

TEST_F(Hud, DebugButtonsPayOnlyWhenTheSettingsShowThem) {
    Play();
    TapIn(Find<GamePanel>(), "DebugMoney");
    EXPECT_EQ(Balance(MoneyWorld001), 0u);

    EditSettings([](GameConfig& config) { config.app.showDebugBtnInGamePanel = true; });
    Reboot();
    StepSeconds(1.5);
    for (const char* button : {"DebugMoney", "DebugWood", "DebugStone"})
        TapIn(Find<GamePanel>(), button);
    EXPECT_THAT(BarRows(), ElementsAre("MoneyWorld001 1000", "Wood 1000", "Stone 1000"));
}

TEST_F(Hud, TheElectricityIndicatorGrowsToItsFullSizeHoweverOftenItIsTold) {
    Play();
    const SceneObject& indicator = *Find<GamePanel>()->GetObject().FindDescendant("Electricity");
    EXPECT_FALSE(indicator.IsActive());
    Electricity::SetIsAvailable(true);
    for (int notice = 0; notice < 2; ++notice) {
        // The second pass repeats the notice while the indicator is still growing. An animation
        // that took the scale of that moment, below 0.9, as its goal would leave the indicator too
        // small, so the size must still end at exactly 1.
        if (notice > 0)
            Electricity::onElectricityAvailable();
        StepSeconds(0.3);
        EXPECT_LT(indicator.GetTransform().LocalScale().x, 0.9f);
    }
    StepSeconds(1);
    EXPECT_TRUE(indicator.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(indicator.GetTransform().LocalScale().x, 1);

    Electricity::SetIsAvailable(false);
    EXPECT_FALSE(indicator.IsActive());
}

} // namespace
} // namespace Zorvik
