#pragma once

#include "core/loading/LoadingElement.h"
#include "engine/platform/Device.h"

#include <vector>

namespace Zorvik {

/// Knows the graphics tier and the frame rate over the last frames.
class DeviceManager : public Manager<DeviceManager> {
public:
    enum class FPSTier { Low, Medium, High };

    static GraphicsTier Tier() { return Instance()->m_tier; }
    static FPSTier FramerateTier() { return Instance()->m_framerateTier; }
    static float FPS() { return Instance()->m_fps; }
    static FPSTier GetFPSTier(float fps);

protected:
    void OnLoad() override;
    void OnUpdate() override;

private:
    /// Real durations, oldest first.
    std::vector<float> m_frames;
    float m_totalFrameTime = 0;
    float m_fps = 0;
    GraphicsTier m_tier = GraphicsTier::Tier1;
    FPSTier m_framerateTier = FPSTier::Low;
    bool m_init = false;
};

} // namespace Zorvik
