#pragma once

#include "core/economy/CurrencyType.h"
#include "core/sheets/ISpreadsheetSync.h"
#include "engine/content/Asset.h"

#include <string>

namespace Zorvik {

class CurrencyModel;
class Sprite;

/// The name, looks, price and rules of one good or money.
class Currency : public Asset, public ISpreadsheetSync {
public:
    /// The registry's asset of a type; throws if it has none.
    static Currency& Of(CurrencyType type);
    static CurrencyType CurrentWorldMoney();
    /// AnyMoney for an index outside -1..1.
    static CurrencyType GetWorldMoney(int mapIndex);
    /// The current world's money for AnyMoney, and any other type as it is.
    static CurrencyType Resolve(CurrencyType type);

    void Describe(Fields& fields) override;
    Ref<Spreadsheet> GetSpreadsheet() const override { return spreadSheet; }
    void OnSpreadsheetSync(const SmartDatas& data) override;

    Ref<Spreadsheet> spreadSheet;
    /// As the player reads it.
    std::string name;
    /// The bars hide it while the balance is 0.
    bool onlyVisibleWhenGreaterThanZero = true;
    Ref<Sprite> icon;
    Ref<Sprite> outline;
    /// The template of one item in the world.
    Ref<CurrencyModel> model;
    CurrencyType type = CurrencyType::Unknown;
    float sellingPrice = 1;
    /// If not, every run starts with none.
    bool isSaved = true;
    /// Carried as items on the stack.
    bool isStackable = false;
};

} // namespace Zorvik
