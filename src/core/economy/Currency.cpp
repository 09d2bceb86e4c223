/*
 * Describes a currency's asset and finds currencies by type, by world or by the AnyMoney
 * placeholder. Resolve turns AnyMoney into a concrete money through the map index of the current
 * save, so its answer changes with the world and should not be kept across a change of map.
 */
#include "core/economy/Currency.h"

#include "core/economy/CurrencyModel.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {

namespace {

// A price past this is never earned.
constexpr double kHighestPrice = 1e12;

} // namespace

void Currency::Describe(Fields& fields) {
    fields("spreadSheet", spreadSheet);
    fields("name", name);
    fields("onlyVisibleWhenGreaterThanZero", onlyVisibleWhenGreaterThanZero);
    fields("icon", icon);
    fields("outline", outline);
    fields("model", model);
    // In an asset's file, "type" names its class.
    fields.Required("currencyType", type);
    fields("sellingPrice", sellingPrice).InRange(0, kHighestPrice);
    fields("isSaved", isSaved);
    fields("isStackable", isStackable);
}

Currency& Currency::Of(CurrencyType type) {
    return *GameAssets::current().currencies.At(type);
}

CurrencyType Currency::CurrentWorldMoney() {
    return GetWorldMoney(GameDatas::current().currentMapIndex);
}

CurrencyType Currency::GetWorldMoney(int mapIndex) {
    // By world, from index -1.
    constexpr CurrencyType kMoney[] = {CurrencyType::MoneyWorld000, CurrencyType::MoneyWorld001,
                                       CurrencyType::MoneyWorld002};
    // Index -1 gives MoneyWorld000 and 1 gives MoneyWorld002. std::ssize is signed, which keeps
    // the comparison right for -1.
    return mapIndex >= -1 && mapIndex < std::ssize(kMoney) - 1 ? kMoney[mapIndex + 1] : CurrencyType::AnyMoney;
}

CurrencyType Currency::Resolve(CurrencyType type) {
    return type == CurrencyType::AnyMoney ? CurrentWorldMoney() : type;
}

void Currency::OnSpreadsheetSync(const SmartDatas& data) {
    // The row is found by the enumerator's name, not by the name the player reads. Without such a
    // row the price stays as it was.
    const std::string id = EnumName(type);
    if (data.GotID(id))
        sellingPrice = data.GetValue<float>(id, "Selling Price");
}

} // namespace Zorvik
