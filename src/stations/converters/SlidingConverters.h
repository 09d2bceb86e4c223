#pragma once

#include "stations/converters/CurrencyConverter.h"

namespace Zorvik {

/// A converter that shows its product in the making, and slides it to the output in the second half of the work.
class ASlidingConverter : public CurrencyConverter {
protected:
    void OnInitStart() override;
    void PlayProgressEffect(float progression) override;

    virtual CurrencyType Product() const = 0;
    virtual Vec3 ApparitionPoint() const = 0;
    virtual void StartMachine() {}
    virtual void StopMachine() {}
    /// In each frame of the first half of the work, with how much of that half is done, 0..1.
    virtual void ShapeProduct(float /*share*/) {}

    /// Only for show; it has no model between conversions.
    CurrencyInstance m_currentInConversionCurrency;

private:
    void EndShow();
};

/// Bakes cakes.
class BakeryConverter : public ASlidingConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.Bakery;
    }
    CurrencyType Product() const override { return CurrencyType::Cake; }
    Vec3 ApparitionPoint() const override;
};

/// Packs eggs.
class EggToEggPackCurrencyConverter : public ASlidingConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.EggPacking;
    }
    CurrencyType Product() const override { return CurrencyType::PackedEggs; }
    Vec3 ApparitionPoint() const override;
    void StartMachine() override;
    void StopMachine() override;
};

/// Presses tomatoes into bottles, and rolls its shutter up to let each out.
class KetchupConverter : public ASlidingConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.KetchupConverter;
    }
    CurrencyType Product() const override { return CurrencyType::Ketchup; }
    Vec3 ApparitionPoint() const override;
    void StartMachine() override;
    void StopMachine() override;
};

/// The mill, whose bag fills before it slides out.
class WheatToFlourCurrencyConverter : public ASlidingConverter {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.Mill;
    }
    void CreateOutputCurrency(CurrencyType currency) override;
    CurrencyType Product() const override { return CurrencyType::Flour; }
    Vec3 ApparitionPoint() const override;
    void StartMachine() override;
    void StopMachine() override;
    void ShapeProduct(float share) override;
};

} // namespace Zorvik
