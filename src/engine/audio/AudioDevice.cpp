/*
 * Plays clips through OpenAL, either on the speakers or into memory for Render. Both ways of
 * opening end in Adopt, which makes the new context current, and the later source and buffer calls
 * act on that context. Start reuses a voice that was given back or makes a new one, and uploads a
 * clip on its first use. A voice becomes free only through Stop, even if its sound has already run
 * out.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Zorvik {

namespace {

/// Room for a group and the master both at +20 dB.
constexpr float kMaxGain = 100.0f;

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Adopt(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of name and value, closed by 0. Stereo floats are what Render's span and its halved
    // count rely on.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // No AudioDevice owns the device yet, so it must be closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // A source blends between flat and positioned sound, so distance is already part of its gain.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
// The context is released before it is destroyed, and the device closes last.
AudioDevice::~AudioDevice() {
    for (const Voice voice : m_voices)
        alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : m_buffersByClip)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, float time, const Tone& tone) {
    Voice voice = 0;
    if (m_freeVoices.empty()) {
        alGenSources(1, &voice);
        // OpenAL can run out of sources; the 0 then tells the caller that nothing plays.
        if (voice == 0)
            return 0;
        m_voices.push_back(voice);
        // OpenAL caps gain at 1 by default. Set once, as the source keeps it when reused.
        alSourcef(voice, AL_MAX_GAIN, kMaxGain);
        // The default resampler is linear, which makes clips of a low sample rate sound harsh.
        alSourcei(voice, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    } else {
        voice = m_freeVoices.back();
        m_freeVoices.pop_back();
    }

    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // The offset applies to the attached buffer, so it follows the buffer. Tuning comes before
    // playing, so that a reused voice does not start with its previous tone.
    alSourcef(voice, AL_SEC_OFFSET, time);
    Retune(voice, tone);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Retune(Voice voice, const Tone& tone) {
    alSourcef(voice, AL_GAIN, tone.gain);
    alSourcef(voice, AL_PITCH, tone.pitch);
    alSourcei(voice, AL_LOOPING, tone.loops ? AL_TRUE : AL_FALSE);
    // The library's listener looks along -z.
    alSource3f(voice, AL_POSITION, tone.direction.x, tone.direction.y, -tone.direction.z);
}

// Call once for each Start: a voice listed twice would be handed to two sounds.
void AudioDevice::Stop(Voice voice) {
    alSourceStop(voice);
    m_freeVoices.push_back(voice);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames of two floats: 1024 floats are 512 frames.
    alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    ALuint& buffer = m_buffersByClip[clip.Id()];
    // 0 is no valid buffer name, so it marks a clip not uploaded yet. The buffer then stays until
    // the device is destroyed.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Samples().data(),
                     ALsizei(clip.Samples().size() * sizeof(int16_t)), clip.SampleRate());
    }
    return buffer;
}

} // namespace Zorvik
