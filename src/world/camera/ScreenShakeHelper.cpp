/*
 * Drives a shake by writing amplitude and frequency to the noise channel of the active camera.
 * Each request is scaled by the master gain and must pass TryTakeOver, which clears the old shake;
 * then either a routine holds the noise or a tween fades it. Both write through SetNoise to
 * whatever m_currentNoise is at that moment, which lets a shake carry on when the brain activates
 * another camera.
 */
#include "world/camera/ScreenShakeHelper.h"

#include "core/utility/OnDestroyEvent.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Fields.h"

namespace Zorvik {

void ScreenShakeHelper::Describe(Fields& fields) {
    fields.Required("m_noiseProfile", m_noiseProfile);
    fields("m_masterGain", m_masterGain);
}

ScreenShakeHelper::Preset ScreenShakeHelper::ReadPreset(ShakePreset preset) {
    switch (preset) {
    case ShakePreset::None:
        // Zero amplitude loses to a running shake of positive amplitude, so this preset does not
        // stop one.
        return {0, 0, Ease::Linear, 0};
    case ShakePreset::Light:
        return {0.5f, 0.5f, Ease::InSine, 1};
    case ShakePreset::Subtle:
        // No ease here, so the shake is held at full strength for its 0.2 s.
        return {1, 0.2f, std::nullopt, 3};
    case ShakePreset::Hard:
        return {3, 0.5f, Ease::InOutSine, 3};
    case ShakePreset::Explosion:
        return {5, 2, Ease::OutSine, 0.05f};
    }
    // Reached by a value outside the enumerators, which gets the defaults of Preset.
    return {};
}

void ScreenShakeHelper::Shake(ShakePreset preset, float overrideGain) {
    const Preset values = ReadPreset(preset);
    if (values.ease)
        Shake(overrideGain, values.duration, *values.ease, values.frequency);
    else
        Shake(overrideGain, values.duration, values.frequency);
}

void ScreenShakeHelper::Shake(float gain, float duration, float frequency) {
    const float amplitude = m_masterGain * gain;
    if (TryTakeOver(amplitude))
        m_currentShakeRoutine = StartRoutine(Hold(amplitude, duration, frequency));
}

void ScreenShakeHelper::Shake(float gain, float duration, Ease ease, float frequency) {
    const float amplitude = m_masterGain * gain;
    if (!TryTakeOver(amplitude))
        return;
    // Sets the full strength at once, without waiting for the tween's first step.
    SetNoise(amplitude, frequency);
    const auto fade = [this, frequency](float value) { SetNoise(value, frequency); };
    m_currentShakeTween =
        Tween::Value(this, amplitude, 0.0f, duration, fade).SetEase(ease).OnComplete({this, [this] {
                                                                                          SetNoise(0, 1);
                                                                                      }});
}

void ScreenShakeHelper::CancelShake() {
    // Both are stopped before the noise is silenced, so neither can write to it afterwards.
    m_currentShakeRoutine.Stop();
    m_currentShakeTween.Kill();
    SetNoise(0, 1);
}

void ScreenShakeHelper::SetCurrentNoise(const Ref<CameraNoise>& noise) {
    // Read before the old channel is silenced, or the running shake would be lost. At amplitude
    // 2.4 and frequency 3, the old channel drops to 0 and 1 and the new one starts at 2.4 and 3.
    const float amplitude = m_currentNoise ? m_currentNoise->amplitudeGain : 0;
    const float frequency = m_currentNoise ? m_currentNoise->frequencyGain : 1;
    if (m_currentShakeRoutine.IsRunning() || m_currentShakeTween.IsPlaying())
        SetNoise(0, 1);
    m_currentNoise = noise;
    SetNoise(amplitude, frequency);
}

void ScreenShakeHelper::OnCreate() {
    m_brain = GetComponent<CameraBrain>();
}

void ScreenShakeHelper::OnEnable() {
    m_brain->onCameraActivated.Add(this, &ScreenShakeHelper::OnCameraActivated);
}

void ScreenShakeHelper::OnDisable() {
    CancelShake();
    m_brain->onCameraActivated.RemoveAll(this);
}

void ScreenShakeHelper::OnCameraActivated(VirtualCamera& camera) {
    SceneObject& object = camera.GetObject();
    // A camera is prepared the first time it is activated and found in the list from then on.
    if (!m_cameraSetupList.Contains(&object)) {
        Ref<CameraNoise> noise = object.GetComponent<CameraNoise>();
        if (!noise)
            noise = object.AddComponent<CameraNoise>();
        noise->profile = m_noiseProfile;
        // Drops the entry along with the object, so the list keeps no destroyed cameras.
        object.AddComponent<OnDestroyEvent>().onDestroy.Add(
            this, [this](SceneObject& destroyed) { m_cameraSetupList.Remove(destroyed); });
        m_cameraSetupList.Add(object, noise);
    }
    SetCurrentNoise(m_cameraSetupList.At(&object));
}

bool ScreenShakeHelper::TryTakeOver(float amplitude) {
    // Compares with the amplitude of this moment, not with the one the shake began with. At a
    // master gain of 1, a Hard shake (3) is refused while an Explosion (5) has just begun, but
    // accepted once that has faded to 3 or less. Equal strength takes over.
    if (!m_currentNoise || amplitude < m_currentNoise->amplitudeGain)
        return false;
    CancelShake();
    return true;
}

void ScreenShakeHelper::SetNoise(float amplitude, float frequency) const {
    if (!m_currentNoise)
        return;
    m_currentNoise->amplitudeGain = amplitude;
    m_currentNoise->frequencyGain = frequency;
}

Routine ScreenShakeHelper::Hold(float amplitude, float duration, float frequency) {
    SetNoise(amplitude, frequency);
    co_await Seconds(duration);
    // Not reached if the routine was stopped, so a replaced shake cannot silence its successor.
    SetNoise(0, 1);
}

} // namespace Zorvik
