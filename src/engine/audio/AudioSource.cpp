/*
 * Tracks where each source is in its clip and keeps a device voice in step with it. Play only
 * marks the source and lists it with the mixer; the mixer's next Update starts the voice, through
 * Advance and then Sound. The place is kept in m_time, not in the voice, so a voice can be given
 * back at any moment and a new one started from there.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Zorvik {

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10;
/// Where a pair of speakers stands, to either side of straight ahead.
constexpr float kSpeakerAngle = 30 * kDegToRad;

} // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("group", group);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("mute", mute);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("pan", pan);
    fields("spatialBlend", spatialBlend);
    fields("spread", spread);
    fields("rolloff", rolloff);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("customRolloff", customRolloff);
}

void AudioSource::Play(float delay) {
    if (!clip || !IsActiveAndEnabled())
        return;
    if (IsPlaying())
        Stop();
    // A paused source keeps what is left of its delay: paused with 0.5 seconds to wait, a plain
    // Play() still waits them out.
    if (!IsPaused() || delay > 0)
        m_delay = delay;
    m_state = State::Playing;
    m_isFresh = true;

    std::vector<Ref<AudioSource>>& playing = AudioMixer::Get().m_playing;
    // A source paused and resumed within one frame is still listed; a second entry would advance
    // it twice per frame.
    if (!Contains(playing, this))
        playing.emplace_back(this);
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    m_state = State::Paused;
    ReleaseVoice();
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_time = 0;
    ReleaseVoice();
}

// Retune does not move a voice within its clip, so the voice is released and the next frame starts
// one at the new time.
void AudioSource::SetPlayTime(float seconds) {
    m_time = std::max(seconds, 0.0f);
    m_isFresh = true;
    ReleaseVoice();
}

float AudioSource::Duration() const {
    return clip ? clip->Length() / Speed() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    // The first frame after the pause takes the sound up where it was.
    if (isPaused)
        SetPlayTime(m_time);
}

void AudioSource::Advance(const AudioMixer& mixer, const Transform* ears) {
    const float elapsed = std::exchange(m_isFresh, false) ? 0 : Time::RealDelta();
    // In the frame where the delay runs out, the clip starts at m_time; its time counts from the
    // next frame on.
    if (m_delay > Time::kTolerance) {
        m_delay -= elapsed;
        if (m_delay > Time::kTolerance)
            return;
    } else {
        m_time += elapsed * Speed();
    }

    const float length = clip ? clip->Length() : 0;
    // This also ends a source whose clip was taken away, and keeps a length of 0 out of the fmod
    // below.
    if (length <= 0 || (!loop && m_time >= length)) {
        Stop();
        return;
    }
    // Only a loop can be past the end here: 7.5 seconds into a 3 second clip becomes 1.5.
    m_time = std::fmod(m_time, length);
    if (mixer.m_device)
        Sound(mixer, ears);
}

void AudioSource::Sound(const AudioMixer& mixer, const Transform* ears) {
    // A pan of 1 is 30 degrees to the right, which gives the direction (0.5, 0, 0.87).
    const float angle = std::clamp(pan, -1.0f, 1.0f) * kSpeakerAngle;
    AudioDevice::Tone tone{mute ? 0 : Clamp01(volume), Speed(), loop, {std::sin(angle), 0, std::cos(angle)}};
    if (group)
        tone.gain *= mixer.GainOf(*group);
    if (ears && spatialBlend > 0) {
        const Vec3 offset = ears->InverseTransformDirection(GetTransform().Position() - ears->Position());
        Vec3 direction = Normalized(offset);
        // Spread narrows the sideways part: at 120 degrees the factor is cos 60, so x is halved.
        direction.x *= std::cos(spread / 2 * kDegToRad);
        tone.direction = Lerp(tone.direction, direction, spatialBlend);
        tone.gain *= Lerp(1.0f, GainAt(glm::length(offset)), spatialBlend);
    }

    // Start gives 0 when no voice is free. The source then stays silent but keeps its time, and
    // tries again next frame.
    if (m_voice == 0)
        m_voice = mixer.m_device->Start(*clip, m_time, tone);
    else
        mixer.m_device->Retune(m_voice, tone);
}

void AudioSource::ReleaseVoice() {
    if (m_voice != 0)
        AudioMixer::Get().m_device->Stop(std::exchange(m_voice, 0));
}

// The lower limit keeps the speed above 0, so time moves forward and Duration can divide by it.
float AudioSource::Speed() const {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioSource::GainAt(float distance) const {
    if (rolloff == Rolloff::Custom)
        return Clamp01(customRolloff.Evaluate(InverseLerp(0, maxDistance, distance)));
    // With the limits equal or reversed there is no range to fade over, so the gain drops straight
    // from 1 to 0.
    if (distance <= minDistance || maxDistance <= minDistance)
        return distance <= minDistance ? 1 : 0;
    if (rolloff == Rolloff::Linear)
        return 1 - InverseLerp(minDistance, maxDistance, distance);
    // With minDistance 1, a distance of 4 gives 0.25. Past maxDistance the gain stops falling but
    // does not become 0.
    return minDistance / std::min(distance, maxDistance);
}

void AudioListener::OnEnable() {
    AudioMixer::Get().m_listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    RemoveFirst(AudioMixer::Get().m_listeners, this);
}

} // namespace Zorvik
