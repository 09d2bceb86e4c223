#pragma once

#include "core/settings/ShakePreset.h"
#include "engine/base/OrderedMap.h"
#include "engine/camera/CameraNoise.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Zorvik {

class CameraBrain;
class VirtualCamera;

/// Shakes whichever camera is live on the brain beside it. A weaker shake never cuts a stronger one short.
class ScreenShakeHelper : public Component {
public:
    struct Preset {
        float gain = 1;
        float duration = 1;
        /// Of the fade; without one the shake is held, then cut.
        std::optional<Ease> ease;
        float frequency = 1;
    };

    void Describe(Fields& fields) override;

    static Preset ReadPreset(ShakePreset preset);

    void Shake(ShakePreset preset) { Shake(preset, ReadPreset(preset).gain); }
    void Shake(ShakePreset preset, float overrideGain);
    /// Held for the duration.
    void Shake(float gain, float duration, float frequency);
    /// Fading out over the duration.
    void Shake(float gain, float duration, Ease ease, float frequency);
    void CancelShake();
    void ClearCameraList() { m_cameraSetupList.clear(); }

    const Ref<CameraNoise>& CurrentNoise() const { return m_currentNoise; }
    /// A running shake moves over to the new channel.
    void SetCurrentNoise(const Ref<CameraNoise>& noise);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraActivated(VirtualCamera& camera);
    /// Cancels the running shake, unless that is the stronger.
    bool TryTakeOver(float amplitude);
    void SetNoise(float amplitude, float frequency) const;
    Routine Hold(float amplitude, float duration, float frequency);

    Ref<NoiseProfile> m_noiseProfile;
    float m_masterGain = 1;
    Ref<CameraBrain> m_brain;
    OrderedMap<Ref<SceneObject>, Ref<CameraNoise>> m_cameraSetupList;
    Ref<CameraNoise> m_currentNoise;
    RoutineHandle m_currentShakeRoutine;
    Tween m_currentShakeTween;
};

} // namespace Zorvik
