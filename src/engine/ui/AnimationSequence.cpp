/*
 * Plays keyframed tracks by tweening a single time value and showing every track at that time.
 * Play and PlayBackwards start a tween whose setter is Show, which samples each channel and writes
 * the result to the track's target. Channels without keys leave their property as it is. Rewind
 * and Complete stop the playback before they show the first or last moment, so the old tween can't
 * write over it.
 */
#include "engine/ui/AnimationSequence.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Zorvik {
namespace {

/// Nothing for a channel with no keys.
std::optional<float> Sample(const Curve& channel, Ease ease, float time) {
    const auto& keys = channel.keys;
    if (keys.empty())
        return std::nullopt;
    // Needs keys sorted by time. Before the first key and after the last, the nearest value holds.
    // The next key is strictly later than time, so the span below isn't zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const Curve::Key& last = *std::prev(next);
    // The ease applies between each pair of keys: from 10 at 0 to 20 at 1, a linear ease gives
    // 12.5 at 0.25. Unclamped, so Back and Elastic can swing past a key.
    return LerpUnclamped(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

// An axis without a value keeps its present position. UI objects move by their anchored position
// instead of the local one.
void Move(Transform& target, std::optional<float> x, std::optional<float> y) {
    if (!x && !y)
        return;
    if (RectTransform* rect = RectTransform::Of(target.GetObject())) {
        const Vec2 position = rect->AnchoredPosition();
        return rect->SetAnchoredPosition({x.value_or(position.x), y.value_or(position.y)});
    }
    const Vec3 position = target.LocalPosition();
    target.SetLocalPosition({x.value_or(position.x), y.value_or(position.y), position.z});
}

// A CanvasGroup takes precedence over a Graphic; with neither, nothing happens.
void SetAlpha(const Transform& target, float alpha) {
    if (const Ref<CanvasGroup> group = target.GetComponent<CanvasGroup>())
        group->alpha = alpha;
    else if (const Ref<Graphic> graphic = target.GetComponent<Graphic>())
        graphic->renderAlpha = alpha;
}

} // namespace

void AnimationSequence::Track::Describe(Fields& fields) {
    fields("target", target);
    fields("ease", ease);
    fields("x", x);
    fields("y", y);
    fields("scale", scale);
    fields("rotation", rotation);
    fields("alpha", alpha);
}

void AnimationSequence::Describe(Fields& fields) {
    fields("tracks", m_tracks);
    fields("playOnEnable", m_playOnEnable);
    fields("loop", m_loop);
}

void AnimationSequence::Play() {
    Rewind();
    m_playback = Tween::Value(this, 0.0f, Duration(), Duration(), [this](float time) { Show(time); });
    // Linear, because the tracks do their own easing and a second ease would distort their timing.
    m_playback.SetEase(Ease::Linear).SetRealTime().SetLoops(m_loop ? Tween::kEndless : 1);
    m_playback.OnComplete({this, [this] { onCompleted(); }});
}

// Jumps to the end first, which raises onCompleted if something was playing. The backward run
// plays once, whatever the loop setting, and doesn't raise it.
void AnimationSequence::PlayBackwards() {
    Complete();
    m_playback = Tween::Value(this, Duration(), 0.0f, Duration(), [this](float time) { Show(time); });
    m_playback.SetEase(Ease::Linear).SetRealTime();
}

void AnimationSequence::Rewind() {
    Stop();
    Show(0);
}

void AnimationSequence::Complete() {
    // Has to be read before Stop ends the playback.
    const bool wasPlaying = IsPlaying();
    Stop();
    Show(Duration());
    if (wasPlaying)
        onCompleted();
}

float AnimationSequence::Duration() const {
    float duration = 0;
    for (const Track& track : m_tracks) {
        for (const Curve* channel : {&track.x, &track.y, &track.scale, &track.rotation, &track.alpha}) {
            // Takes the last key as the latest, which relies on sorted keys. Without any keys the
            // duration is 0.
            if (!channel->keys.empty())
                duration = std::max(duration, channel->keys.back().time);
        }
    }
    return duration;
}

void AnimationSequence::OnEnable() {
    if (m_playOnEnable)
        Play();
}

void AnimationSequence::Show(float time) const {
    for (const Track& track : m_tracks) {
        // A track without a target moves the component's own transform.
        Transform& target = track.target ? *track.target : GetTransform();
        Move(target, Sample(track.x, track.ease, time), Sample(track.y, track.ease, time));
        if (const auto scale = Sample(track.scale, track.ease, time))
            target.SetLocalScale(*scale);
        // Turns about z and sets the other two angles to 0.
        if (const auto rotation = Sample(track.rotation, track.ease, time))
            target.SetLocalEuler({0, 0, *rotation});
        if (const auto alpha = Sample(track.alpha, track.ease, time))
            SetAlpha(target, *alpha);
    }
}

} // namespace Zorvik
