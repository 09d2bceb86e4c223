/*
 * Binds the parts of each converter model to named fields, and runs the endless turning of blades
 * and wheels. Each Describe calls its base first, so a model takes the fields of its bases along
 * with its own. StartTurning and StopTurning act on the same two parts, and an absent part is
 * passed over.
 */
#include "stations/converters/ConverterVisuals.h"

#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"

namespace Zorvik {
namespace {

/// Seconds a turn.
constexpr float kBladePeriod = 0.7f;
constexpr float kWheelPeriod = 0.5f;

void Stop(const Ref<Transform>& part) {
    if (part)
        Tween::KillAll(part);
}

void Turn(const Ref<Transform>& part, Vec3 axis, float period) {
    // The axis (0, 0, 1) gives a turn of (0, 0, 360) per period. The linear ease keeps the speed
    // even where one loop meets the next.
    if (part)
        Tween::LocalRotateBy(part, axis * 360.0f, period).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
}

} // namespace

void CurrencyConverterVisual::Describe(Fields& fields) {
    fields("m_modelTRS", m_modelTRS);
    fields.Required("m_inputCurrencyTRS", m_inputCurrencyTRS);
    fields.Required("m_outputCurrencyTRS", m_outputCurrencyTRS);
    fields("m_convertingFXs", m_convertingFXs);
}

void BakeryVisual::Describe(Fields& fields) {
    CurrencyConverterVisual::Describe(fields);
    fields.Required("m_cakeApparitionTRS", m_cakeApparitionTRS);
}

void MachineVisual::Describe(Fields& fields) {
    CurrencyConverterVisual::Describe(fields);
    fields("m_bladeTRS", m_bladeTRS);
    fields("m_wheelTRS", m_wheelTRS);
}

void MachineVisual::StartTurning(Vec3 bladeAxis, Vec3 wheelAxis) const {
    // Endless tweens do not finish by themselves, so a second start without this would add new
    // turns on top of the old ones.
    StopTurning();
    Turn(m_bladeTRS, bladeAxis, kBladePeriod);
    Turn(m_wheelTRS, wheelAxis, kWheelPeriod);
}

void MachineVisual::StopTurning() const {
    Stop(m_bladeTRS);
    Stop(m_wheelTRS);
}

void EggToEggPackVisual::Describe(Fields& fields) {
    MachineVisual::Describe(fields);
    fields.Required("m_eggPackApparitionTRS", m_eggPackApparitionTRS);
}

void KetchupConverterVisual::Describe(Fields& fields) {
    MachineVisual::Describe(fields);
    fields.Required("m_ketchupTRS", m_ketchupTRS);
    fields.Required("m_converterDoor", m_converterDoor);
}

void WheatToFlourVisual::Describe(Fields& fields) {
    MachineVisual::Describe(fields);
    fields.Required("m_flourBagApparitionTRS", m_flourBagApparitionTRS);
}

} // namespace Zorvik
