#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ParticleSystem;

/// The model of one level of a converter.
class CurrencyConverterVisual : public Component {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& ModelTRS() const { return m_modelTRS; }
    /// Where fed items land.
    const Ref<Transform>& InputCurrencyTRS() const { return m_inputCurrencyTRS; }
    /// Where products set off for their slots.
    const Ref<Transform>& OutputCurrencyTRS() const { return m_outputCurrencyTRS; }
    const std::vector<Ref<ParticleSystem>>& ConvertingFXs() const { return m_convertingFXs; }

private:
    Ref<Transform> m_modelTRS;
    Ref<Transform> m_inputCurrencyTRS;
    Ref<Transform> m_outputCurrencyTRS;
    std::vector<Ref<ParticleSystem>> m_convertingFXs;
};

/// An oven, and the place where its cake appears.
class BakeryVisual : public CurrencyConverterVisual {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& CakeApparitionTRS() const { return m_cakeApparitionTRS; }

private:
    Ref<Transform> m_cakeApparitionTRS;
};

/// A machine with a blade and a wheel that turn while it works. Either may be left out.
class MachineVisual : public CurrencyConverterVisual {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& BladeTRS() const { return m_bladeTRS; }
    const Ref<Transform>& WheelTRS() const { return m_wheelTRS; }
    /// Turns each about one of its own axes, until they are stopped.
    void StartTurning(Vec3 bladeAxis, Vec3 wheelAxis) const;
    void StopTurning() const;

private:
    Ref<Transform> m_bladeTRS;
    Ref<Transform> m_wheelTRS;
};

/// The egg packer: its blade turns about z, its wheel about y.
class EggToEggPackVisual : public MachineVisual {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& EggPackApparitionTRS() const { return m_eggPackApparitionTRS; }

private:
    Ref<Transform> m_eggPackApparitionTRS;
};

/// The ketchup press: its blade turns about z, its wheel about x.
class KetchupConverterVisual : public MachineVisual {
public:
    void Describe(Fields& fields) override;

    /// Where the bottle appears.
    Ref<Transform> m_ketchupTRS;
    /// A shutter whose y scale is the percentage of it that is down.
    Ref<Transform> m_converterDoor;
};

/// The mill: its blade turns about y, its wheel about x.
class WheatToFlourVisual : public MachineVisual {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& FlourBagApparitionTRS() const { return m_flourBagApparitionTRS; }

private:
    Ref<Transform> m_flourBagApparitionTRS;
};

/// The grill and the kitchens keep their moving parts outside their levels.
class FishToGrilledFishVisual : public CurrencyConverterVisual {};
class FrenchMealConverterVisual : public CurrencyConverterVisual {};
class JapaneseMealConverterVisual : public CurrencyConverterVisual {};

} // namespace Zorvik
