#pragma once

#include "engine/base/Object.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Zorvik {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Music, Sfx and UI feed into Master.
enum class MixerGroup { Master, Music, Sfx, UI };

/// Runs the audio sources and holds the volume of each group. With no sound device it does the same, silently.
class AudioMixer : public Object {
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

    AudioMixer();
    ~AudioMixer() override;

    static AudioMixer& Get();

    /// The parameters are MasterVolume, MusicVolume, SfxVolume and UIVolume. False for any other name.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> Decibels(std::string_view parameter) const;
    /// The factor on all that goes through a group, the master's included.
    float GainOf(MixerGroup group) const;

    /// Sends the sound to a device that mixes only on demand, so that it can be measured.
    AudioDevice& UseLoopback();

private:
    friend class AudioListener;
    friend class AudioSource;

    void Update();

    std::unique_ptr<AudioDevice> m_device;
    std::array<float, 4> m_decibels{};
    std::vector<Ref<AudioSource>> m_playing;
    std::vector<Ref<AudioListener>> m_listeners;
};

} // namespace Zorvik
