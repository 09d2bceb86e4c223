/*
 * Checks the rules of upgrades, saved records and item models without building a farm. Upgrades
 * are written as short field lists and loaded as assets, then levelled up against the saved data;
 * where the order of announcements matters, listeners collect them in m_events for comparison. The
 * upgrade and its record are tied together by the save key "Boots", which MakeUpgrade gives to
 * each asset.
 */
#include "core/economy/CurrencyModel.h"
#include "core/economy/Upgrades.h"
#include "services/analytics/ProgressionEvents.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class EconomyTest : public ManagersTest {
protected:
    // Writes to the same file each time, so a later call replaces the text of an earlier one. T is
    // given when a test needs methods that the base asset lacks.
    template <class T = AUpgradeAsset>
    Ref<T> MakeUpgrade(std::string_view fields) {
        AddFile("assets/boots.yaml", fmt::format("{{m_saveKey: Boots, m_displayName: Boots, {}}}", fields));
        return Content::Get().Load<T>("boots");
    }

    std::vector<std::string> m_events;
};

TEST_F(EconomyTest, EachKindOfUpgradeHasItsOwnPricesAndValues) {
    // At level 2 the price curve is halfway to 7, so 10 + 3.5 = 13.5 is cut to 13. The value is 2
    // + 0.5 = 2.5, which becomes 2 by default, 3 with CEIL and stays 2.5 with NONE.
    const std::string curve = "type: CurveUpgrade, m_basePrice: 10, m_priceCurve: [[0, 0], [4, 7]], m_baseValue: 2, "
                              "m_valueCurve: [[0, 0], [2, 0.5]]";
    const std::tuple<std::string, uint64_t, float> atLevelTwo[] = {
        {curve, 13, 2},
        {curve + ", m_roundedValueType: CEIL", 13, 3},
        {curve + ", m_roundedValueType: NONE", 13, 2.5f},
        {"type: IncrementalUpgrade, m_basePrice: 10, m_incrementalPrice: 4, m_incrementalValue: 0.25", 18, 0.5f},
        {"type: CustomUpgrade, m_customPrices: [1, 2], m_customValues: [5, 6, 7, 8]", 2, 7},
    };
    // The incremental kind gives 10 + 2 * 4 = 18 and 2 * 0.25 = 0.5. The custom kind answers with
    // the last of its two prices, and with the value at index 2, which is 7.
    for (const auto& [fields, price, value] : atLevelTwo) {
        const Ref<AUpgradeAsset> upgrade = MakeUpgrade(fields);
        EXPECT_EQ(upgrade->GetPrice(2), price) << fields;
        EXPECT_FLOAT_EQ(upgrade->GetValue(2), value) << fields;
    }
}

TEST_F(EconomyTest, ALevelIsPaidInTheCurrentWorldsMoneyUntilTheLast) {
    const Ref<AUpgradeAsset> upgrade =
        MakeUpgrade("type: CustomUpgrade, m_maxLevel: 2, m_customPrices: [30, 50], "
                    "m_customValues: [2, 2.25, 3], m_displayedValueOffset: 1, m_prefix: x");
    upgrade->onUpgradeDone.AddStatic([&] { m_events.emplace_back("done"); });
    upgrade->onMaxedOut.AddStatic([&] { m_events.emplace_back("maxed"); });
    ProgressionEvents::onCheckpoint.AddStatic([&](const std::string& name) { m_events.push_back(name); });
    // The money belongs to the second world, so it does not count until the map index is 1.
    Datas().AddCurrency(MoneyWorld002, 500);
    EXPECT_FALSE(upgrade->CanUpgrade());
    Datas().currentMapIndex = 1;
    EXPECT_EQ(upgrade->GetPurchasableUpgradesAmount(), 1);
    // The offset is subtracted: 2 - 1 gives "x1", and 2.25 - 1 = 1.25 is shown with one decimal as
    // "x1.3".
    EXPECT_EQ(upgrade->GetCurrentDisplayedValue() + " " + upgrade->GetNextDisplayedValue(), "x1 x1.3");

    // The first call pays 30, which leaves 470; the second raises the level for free. Level 2 is
    // the last, so "maxed" follows the second "done". The checkpoint names run one ahead of the
    // level.
    upgrade->Upgrade(true);
    upgrade->Upgrade(false);
    EXPECT_EQ(Balance(MoneyWorld002), 470u);
    EXPECT_FALSE(upgrade->CanUpgrade());
    EXPECT_THAT(m_events, ElementsAre("done", "Boots_Upgrade_2", "done", "maxed", "Boots_Upgrade_3"));
}

TEST_F(EconomyTest, AHelpersRecordStaysOneLevelAboveItsUpgrade) {
    const Ref<HelperUpgrade> helper = MakeUpgrade<HelperUpgrade>(
        "type: HelperUpgrade, m_customPrices: [1], m_customSecondaryValues: [3, 3.25], m_moveSpeedSuffix: ' m/s'");
    // The record is put in by hand under the upgrade's save key. After one upgrade it stands at 2,
    // while the helper's speed is the entry for level 1.
    Datas().unlockableSavedInfosDictionary["Boots"] = std::make_shared<UnlockableSavedInfos>();
    helper->Upgrade(false);
    EXPECT_EQ(Datas().FindRecord("Boots")->CurrentLevel(), 2u);
    EXPECT_EQ(helper->GetCurrentMoveSpeedDisplayedValue(), "3.25 m/s");
}

TEST_F(EconomyTest, ARecordSharesItsCostsRemembersTheFirstAndAnnouncesOnlyChanges) {
    UnlockableSavedInfos record;
    record.onStateChanged.AddStatic([&] { m_events.emplace_back("state"); });
    record.onCurrentCostsChanged.AddStatic([&] { m_events.emplace_back("costs"); });
    record.onCurrentUnlockTimeChanged.AddStatic(
        [&](float left, float) { m_events.push_back(fmt::format("{}", left)); });
    record.onCurrentUnlockTimeCompleted.AddStatic([&] { m_events.emplace_back("completed"); });
    const auto costs = std::make_shared<CurrencyTable>(CurrencyTable{{MoneyWorld001, 40}, {Wood, 10}});
    // The second round sets the same values again and must announce nothing, so each event appears
    // once.
    for (int time = 0; time < 2; ++time) {
        record.SetState(UnlockableState::Locked);
        record.SetCurrentCosts(costs);
        record.SetCurrentUnlockTime(5);
    }
    // A negative time is reported as 0 and completes the unlocking.
    record.SetCurrentUnlockTime(-1);
    EXPECT_THAT(m_events, ElementsAre("state", "costs", "5", "0", "completed"));

    Datas().AddCurrency(MoneyWorld001, 15);
    EXPECT_FALSE(record.HasEnoughSoftCurrencyForCurrentCost());
    // The record holds the same table, so paying off costs here reaches it without another call.
    // The check is about money alone: the 10 wood are still owed and not owned.
    costs->At(MoneyWorld001) = 15;
    EXPECT_TRUE(record.HasEnoughSoftCurrencyForCurrentCost());
    // Of 40 + 10 = 50 units, 15 + 10 = 25 are still open, so half is paid.
    EXPECT_FLOAT_EQ(record.GetPurchasedRatio(), 0.5f);
    record.SetCurrentCosts(std::make_shared<CurrencyTable>(CurrencyTable{{Stone, 1}}));
    // The first costs are kept as a copy, untouched by the payment above and by the new table. A
    // record without costs counts as fully paid.
    EXPECT_EQ(record.OriginalCosts()->At(MoneyWorld001), 40u);
    EXPECT_FLOAT_EQ(UnlockableSavedInfos().GetPurchasedRatio(), 1);
}

TEST_F(EconomyTest, AnItemShowsOneFormAtATime) {
    // The model starts in its solid form, so the flat renderer must be off before any mode is set.
    const Ref<CurrencyModel> item = Spawn<CurrencyModel>(R"(
        components: [CurrencyModel: {m_meshRenderer: ./Solid, m_modelSpriteRenderer: ./Flat}]
        children: [{name: Solid, components: [ModelRenderer]}, {name: Flat, components: [SpriteRenderer]}])");
    EXPECT_FALSE(Find<Renderer>("Flat")->IsEnabled());
    item->SetDimensionalMode(CurrencyModel::CurrencyModelDimensions::TwoDimensional);
    EXPECT_FALSE(Find<Renderer>("Solid")->IsEnabled());
    EXPECT_TRUE(Find<Renderer>("Flat")->IsEnabled());
    // After the switch, the model hands out the renderer of the form it now shows.
    EXPECT_EQ(item->GetRenderer<Renderer>()->Name(), "Flat");
}

} // namespace
} // namespace Zorvik
