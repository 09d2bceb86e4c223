/*
 * Shows or hides a frame counter to follow a setting in the save. OnCreate subscribes to changes
 * of the setting and OnStart applies its first value; both lead to one handler that starts or
 * stops the counting routine.
 */
#include "ui/widgets/FPSCounter.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/ui/Text.h"

namespace Zorvik {

void FPSCounter::Describe(Fields& fields) {
    fields.Required("m_fpsCounterText", m_fpsCounterText);
    fields("m_fpsUpdateInterval", m_fpsUpdateInterval);
}

void FPSCounter::OnCreate() {
    GameDatas::onFPSCounterVisibilityUpdated.Add(this, &FPSCounter::onFPSVisibilityChange);
}

void FPSCounter::OnStart() {
    m_fpsCounterText->SetText("");
    onFPSVisibilityChange();
}

void FPSCounter::onFPSVisibilityChange() {
    const bool isWanted = GameDatas::current().ui.isFPSCounterVisible;
    // The running routine itself records whether the counter is on, so a repeated notice cannot
    // start a second one.
    if (isWanted == m_readout.IsRunning())
        return;
    m_readout.Stop();
    m_fpsCounterText->SetText("");
    m_fpsCounterText->SetObjectActive(isWanted);
    if (isWanted)
        m_readout = StartRoutine(CountFrames());
}

Routine FPSCounter::CountFrames() {
    while (true) {
        const int firstFrame = Time::FrameCount();
        co_await RealSeconds(m_fpsUpdateInterval);
        // Going from frame 100 to frame 160 within the default interval of 1 shows 60fps.
        m_fpsCounterText->SetText(fmt::format("{}fps", Time::FrameCount() - firstFrame));
    }
}

} // namespace Zorvik
