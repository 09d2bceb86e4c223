#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <span>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Zorvik {

class AudioClip;

/// Turns clips into sound. It only follows orders: what is playing is decided by the audio sources.
class AudioDevice {
public:
    /// One clip being played. 0 is none.
    using Voice = unsigned;

    /// How a voice sounds just now.
    struct Tone {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loops = false;
        Vec3 direction = kForward; ///< From the listener: x to the right, z ahead.
    };

    static constexpr int kLoopbackRate = 44100;

    /// The machine's speakers, or null when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that makes no noise and mixes only when `Render` asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts `time` seconds into the clip. Returns 0 when every voice is taken.
    Voice Start(const AudioClip& clip, float time, const Tone& tone);
    void Retune(Voice voice, const Tone& tone);
    /// Silences the voice and takes it back.
    void Stop(Voice voice);

    /// Loopback only: mixes the next stretch of sound, as left and right samples in turn.
    void Render(std::span<float> samples);

private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context) : m_device(device), m_context(context) {}

    static std::unique_ptr<AudioDevice> Adopt(ALCdevice_struct* device, const int* attributes);
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice_struct* m_device;
    ALCcontext_struct* m_context;
    OrderedMap<ObjectId, unsigned> m_buffersByClip;
    std::vector<Voice> m_voices;
    std::vector<Voice> m_freeVoices;
};

} // namespace Zorvik
