#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

/// A small keyed animation of interface objects, on real time.
class AnimationSequence : public Component {
public:
    /// Each channel is a list of [seconds, value] keys; one that is left out is left alone.
    struct Track {
        void Describe(Fields& fields);

        /// When left out, the sequence's own object.
        Ref<Transform> target;
        /// From each key to the next.
        Ease ease = Ease::InOutSine;
        /// The anchored position of a rectangle, the local position of anything else.
        Curve x;
        Curve y;
        Curve scale;
        /// Degrees anticlockwise.
        Curve rotation;
        /// Of the target's canvas group, or else of its graphic.
        Curve alpha;
    };

    void Describe(Fields& fields) override;

    /// From the start.
    void Play();
    /// From the end to the start, once.
    void PlayBackwards();
    /// Stops, and shows the start.
    void Rewind();
    /// Stays where it is.
    void Stop() { m_playback.Kill(); }
    /// Jumps to the end, even of an endless one, and raises `onCompleted` if it was playing.
    void Complete();
    bool IsPlaying() const { return m_playback.IsPlaying(); }
    /// Of one pass: the time of the last key.
    float Duration() const;

    Event<> onCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Show(float time) const;

    std::vector<Track> m_tracks;
    bool m_playOnEnable = false;
    bool m_loop = false;
    Tween m_playback;
};

} // namespace Zorvik
