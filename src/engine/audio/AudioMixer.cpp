/*
 * Holds the volume of each mixer group and drives the playing sources in the audio phase of the
 * frame. Sources enter m_playing when they start; Update advances them and drops those that have
 * ended. The device may be null: the sources still advance, so they end at the same time without
 * sound.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

#include <cmath>
#include <stdexcept>

namespace Zorvik {

namespace {

/// In the order of MixerGroup.
constexpr std::array<std::string_view, 4> kParameters = {"MasterVolume", "MusicVolume", "SfxVolume", "UIVolume"};

// At the floor the gain is exactly 0, where the formula would still leave 0.0001.
float GainOfDecibels(float decibels) {
    return decibels <= AudioMixer::kMinDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

AudioMixer::AudioMixer() {
    Engine::Get().On(FramePhase::Audio).Add(this, &AudioMixer::Update);
    if (!Engine::Get().Options().isInteractive)
        return;
    m_device = AudioDevice::OpenSpeakers();
    if (!m_device)
        Log::Info("There is no sound device: the game will be silent.");
}

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Get() {
    return Engine::Get().System<AudioMixer>();
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    const int index = IndexOf(kParameters, parameter);
    // NaN would pass through std::clamp unchanged, so it is stored as silence instead.
    if (index >= 0)
        m_decibels[index] = std::isnan(decibels) ? kMinDecibels : std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return index >= 0;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const int index = IndexOf(kParameters, parameter);
    return index >= 0 ? std::optional(m_decibels[index]) : std::nullopt;
}

// The recursion ends at Master: with Music and Master both at -20, each gain is 0.1 and the result
// 0.01.
float AudioMixer::GainOf(MixerGroup group) const {
    const float gain = GainOfDecibels(m_decibels[size_t(group)]);
    return group == MixerGroup::Master ? gain : gain * GainOf(MixerGroup::Master);
}

AudioDevice& AudioMixer::UseLoopback() {
    // Voices belong to the device that gave them, so they go back while it is still alive. Sources
    // that play on get new ones at the next Update.
    for (const Ref<AudioSource>& source : m_playing) {
        if (source)
            source->ReleaseVoice();
    }
    // The old device must be gone before the new one becomes the library's current one.
    m_device.reset();
    m_device = AudioDevice::OpenLoopback();
    if (!m_device)
        throw std::runtime_error("The loopback sound device could not be opened.");
    return *m_device;
}

void AudioMixer::Update() {
    const Transform* ears = m_listeners.empty() ? nullptr : &m_listeners.back()->GetTransform();
    for (const Ref<AudioSource>& source : m_playing) {
        if (source && source->IsPlaying())
            source->Advance(*this, ears);
    }
    // Advance may stop a source but leaves the list alone, so ended entries are dropped after the
    // loop.
    std::erase_if(m_playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

} // namespace Zorvik
