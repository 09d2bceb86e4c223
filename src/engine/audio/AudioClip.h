#pragma once

#include "engine/content/Asset.h"

#include <cstdint>
#include <vector>

namespace Zorvik {

/// A sound file of content/sounds: 16-bit WAV, mono or stereo. Only mono can be panned or placed in the world.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds";

    void ReadBytes(std::string bytes, std::string_view extension, ContentReader& reader) override;

    /// The channels are interleaved.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    /// In seconds.
    float Length() const { return float(m_samples.size()) / float(m_channels) / float(m_sampleRate); }

private:
    std::vector<int16_t> m_samples;
    int m_channels = 1;
    int m_sampleRate = 44100;
};

} // namespace Zorvik
