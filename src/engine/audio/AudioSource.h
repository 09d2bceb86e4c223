#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// How a sound in the world fades between its two distances.
enum class Rolloff { Logarithmic, Linear, Custom };

/// Plays one clip at a time, on real time. Its fields can be changed while it plays.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes on from where it was paused or put by SetPlayTime; starts again if it is playing. Needs an active object.
    void Play(float delay = 0);
    void Pause();
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }

    /// Seconds into the clip.
    float PlayTime() const { return m_time; }
    void SetPlayTime(float seconds);
    /// How long the whole clip lasts at the present pitch.
    float Duration() const;

    Ref<AudioClip> clip;
    /// With none, the mixer's volumes do not apply.
    std::optional<MixerGroup> group;
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    /// 0..1.
    float volume = 1;
    /// Also the speed: 2 is an octave up and half as long.
    float pitch = 1;
    /// -1 is left, 1 right.
    float pan = 0;

    /// 0 sounds the same everywhere; 1 comes from the object's place in the world.
    float spatialBlend = 0;
    /// How wide a sound in the world is, in degrees: 0 is a point, 180 all around, 360 swaps left and right.
    float spread = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// For Rolloff::Custom: the volume over the distance, where 1 stands for `maxDistance`.
    Curve customRolloff;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

private:
    friend class AudioMixer;

    enum class State { Stopped, Playing, Paused };

    void Advance(const AudioMixer& mixer, const Transform* ears);
    void Sound(const AudioMixer& mixer, const Transform* ears);
    void ReleaseVoice();
    float Speed() const;
    float GainAt(float distance) const;

    State m_state = State::Stopped;
    float m_time = 0;
    float m_delay = 0;
    /// Until the end of the frame in which it was started, none of its time has passed.
    bool m_isFresh = false;
    unsigned m_voice = 0;
};

/// The ears: sounds in the world are heard from the listener enabled last. With none, all sound is flat.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zorvik
