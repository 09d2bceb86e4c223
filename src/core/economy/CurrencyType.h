#pragma once

namespace Zorvik {

/// Every good and every money. The save stores these numbers.
enum class CurrencyType {
    /// No currency; skipped wherever currencies are summed or paid.
    Unknown,
    /// Stands for the money of the current world.
    AnyMoney,
    Wood,
    Stone,
    Wheat,
    Flour,
    Chicken,
    Egg,
    PackedEggs,
    Fish,
    GrilledFishCurrency,
    Seed,
    Cake,
    Milk,
    Skewer,
    Corn,
    DuckPate,
    FrenchMeal,
    Sushi,
    Lobster,
    OysterCurrency,
    Swordfish,
    Duck,
    Cow,
    Tomato,
    Ketchup,
    MoneyWorld000,
    MoneyWorld001,
    MoneyWorld002,
};

/// Why a currency left a balance. Missions filter on it.
enum class CurrencyRemoveMode { Any, Spent, Lost, Convert, Feed };

} // namespace Zorvik
