/*
 * Averages the frame rate over a sliding window of up to 30 frames and sorts it into a tier.
 */
#include "core/device/DeviceManager.h"

#include "engine/time/Time.h"

namespace Zorvik {

namespace {

constexpr size_t kFrameWindow = 30;
constexpr float kMediumFramerate = 20;
constexpr float kHighFramerate = 40;

} // namespace

DeviceManager::FPSTier DeviceManager::GetFPSTier(float fps) {
    // Limits belong to the upper tier: 30 frames in 1.5 seconds give 20, which is Medium.
    if (fps < kMediumFramerate)
        return FPSTier::Low;
    return fps < kHighFramerate ? FPSTier::Medium : FPSTier::High;
}

void DeviceManager::OnLoad() {
    m_tier = Device::Get().graphicsTier;
    // One extra place, because a new frame is added before the oldest is dropped.
    m_frames.reserve(kFrameWindow + 1);
    m_init = true;
    m_loadingElement->EndLoading(true);
}

void DeviceManager::OnUpdate() {
    if (!m_init)
        return;
    m_frames.push_back(Time::RealDelta());
    m_totalFrameTime += m_frames.back();
    if (m_frames.size() > kFrameWindow) {
        m_totalFrameTime -= m_frames.front();
        m_frames.erase(m_frames.begin());
    }
    // Without a positive total the last rate stands, which avoids a division by zero.
    if (m_totalFrameTime > 0)
        m_fps = float(m_frames.size()) / m_totalFrameTime;
    m_framerateTier = GetFPSTier(m_fps);
}

} // namespace Zorvik
