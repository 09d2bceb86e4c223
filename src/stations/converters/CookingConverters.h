#pragma once

#include "stations/converters/CurrencyConverter.h"

namespace Zorvik {

class Entity;

/// The grill, which shows a fish over its coals while it works.
class FishToGrilledFishCurrencyConverter : public CurrencyConverter {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnInitStart() override;
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.Grill;
    }
    void PlayProgressEffect(float progression) override;

private:
    void PutOut() const;

    Ref<SceneObject> m_fakeFish;
};

/// A converter with a cook, to whose counter the ingredients fly.
class AKitchenConverter : public CurrencyConverter {
public:
    void Describe(Fields& fields) override;

    /// Lays a small item of a good somewhere on the counter, for show.
    void CreateFakeCurrencyVisualsOnPlate(CurrencyType good) const;

protected:
    void OnInitStart() override;
    void OnInitDone() override;
    void PlayProgressEffect(float progression) override;

private:
    void SetCooking(bool isCooking) const;

    Ref<Entity> m_cookWorkerEntity;
    Ref<Transform> m_sendingCurrencyFinalPosTRS;
    /// Marks the stove.
    Ref<Transform> m_ingredientCookingTRS;
};

/// Cooks the French meal.
class FrenchMealConverter : public AKitchenConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.FrenchKitchen;
    }
};

/// Rolls sushi.
class JapaneseMealConverter : public AKitchenConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.JapanKitchen;
    }
};

} // namespace Zorvik
