/*
 * Connects a building's cable once building and wheel are both ready, whichever comes first. Setup
 * draws the cable at once if there is power, and otherwise waits for the wheel's event and draws
 * it from the other end. A loaded building waits a frame, then shows the whole cable without
 * animation if the power is there. Each route ends by raising onElectricityConnected.
 */
#include "stations/electricity/ElectricityStructure.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "stations/electricity/Electricity.h"
#include "stations/electricity/WaterWheelInteractable.h"
#include "world/visuals/InstancedRenderer.h"

namespace Zorvik {
namespace {

constexpr float kCacheGrowthDuration = 3;

} // namespace

void ElectricityStructure::Describe(Fields& fields) {
    fields("m_cableRenderer", m_cableRenderer);
    fields("m_caches", m_caches);
}

void ElectricityStructure::Setup() {
    if (std::exchange(m_isSetup, true))
        return;
    if (Electricity::IsAvailable())
        ConnectCablesFromStructure();
    else
        AwaitWheel();
}

void ElectricityStructure::SetupFromLoad() {
    // The flag is set before the routine waits, so a Setup call during that frame does nothing.
    if (!std::exchange(m_isSetup, true))
        StartRoutine(Restore());
}

Routine ElectricityStructure::Restore() {
    // The wheel may be restored later in this frame.
    co_await NextFrame();
    if (!Electricity::IsAvailable()) {
        AwaitWheel();
        co_return;
    }
    SetClip(0);
    SetCachesActive(true);
    onElectricityConnected();
}

void ElectricityStructure::ResetCable() {
    if (!m_cableRenderer)
        return;
    m_isSetup = false;
    SetClip(1);
    SetCachesActive(false);
}

void ElectricityStructure::AwaitWheel() {
    WaterWheelInteractable::onElectricityAvailable.Add(this, &ElectricityStructure::ConnectCablesFromWheel);
}

void ElectricityStructure::ConnectCablesFromStructure() {
    DrawCable(ClipInID, ClipOutID, GameConfig::current().game.connectCableFromStructureDuration);
}

void ElectricityStructure::ConnectCablesFromWheel() {
    // Unsubscribes first, so that a later announcement does not draw the cable again.
    WaterWheelInteractable::onElectricityAvailable.RemoveAll(this);
    DrawCable(ClipOutID, ClipInID, GameConfig::current().game.connectCableFromWheelDuration);
}

void ElectricityStructure::DrawCable(std::string_view movingEnd, std::string_view fixedEnd, float duration) {
    if (m_cableRenderer) {
        // After ResetCable both clips stand at 1. The fixed end drops to 0 at once, so the cable
        // is revealed by the other clip alone as it runs from 1 to 0.
        m_cableRenderer->DOFloat(0, movingEnd, duration).SetEase(Ease::InOutSine);
        m_cableRenderer->PresetFloat(fixedEnd, 0);
    }
    SetCachesActive(true);
    // From makes 0 the starting scale, so the fittings grow to the scale they already have.
    for (const Ref<SceneObject>& cache : m_caches)
        Tween::Scale(cache->GetTransform(), 0.0f, kCacheGrowthDuration).From().SetEase(Ease::InOutSine);
    onElectricityConnected();
}

void ElectricityStructure::SetClip(float clip) const {
    if (!m_cableRenderer)
        return;
    m_cableRenderer->PresetFloat(ClipInID, clip);
    m_cableRenderer->PresetFloat(ClipOutID, clip);
}

void ElectricityStructure::SetCachesActive(bool isActive) const {
    for (const Ref<SceneObject>& cache : m_caches)
        cache->SetActive(isActive);
}

} // namespace Zorvik
