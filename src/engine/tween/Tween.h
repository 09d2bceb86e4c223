#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string_view>

namespace Zorvik {

class Transform;
class TweenRun;
class TweenSequence;

enum class LoopType { Restart, Yoyo };

/// A number, vector or colour as the four channels that a tween moves.
struct TweenValue {
    TweenValue(float value) : channels(value) {}
    TweenValue(Vec2 value) : channels(value, 0, 0) {}
    TweenValue(Vec3 value) : channels(value, 0) {}
    TweenValue(Vec4 value) : channels(value) {}
    TweenValue(Color value) : channels(value.ToVec4()) {}

    template <class T>
    static T As(Vec4 channels) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::FromVec4(channels);
        else if constexpr (std::is_same_v<T, float>)
            return channels.x;
        else
            return T(channels);
    }

    Vec4 channels;
};

/// Changes a value over time. A Tween is a handle: safe to keep, to copy and to use after the tween has ended.
///
///     m_pop.Kill();
///     m_pop = Tween::Scale(m_icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
///
/// A tween ends with its target. It starts from the value that it finds after its delay, eases out-quad and runs on
/// scaled time unless told otherwise. With a duration of 0 the value is set at once and the callbacks follow.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    /// Moves any float, vector or colour that `get` reads and `set` writes.
    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T end, float duration) {
        return Make(
            target, [get] { return TweenValue(get()).channels; },
            [set](Vec4 from, Vec4 to, float t) { set(TweenValue::As<T>(glm::mix(from, to, t))); }, end, duration);
    }
    /// Hands `set` the values from `start` to `end`.
    template <class T, class Set>
    static Tween Value(Owner target, T start, T end, float duration, Set set) {
        return To(
            target, [start] { return start; }, set, end, duration);
    }
    /// Moves a member of the target.
    template <class T>
    static Tween Member(Owner target, T& member, std::type_identity_t<T> end, float duration) {
        return To(
            target, [&member] { return member; }, [&member](T value) { member = value; }, end, duration);
    }
    /// Calls back after a time, unless the callback's owner is gone by then. The owner is the tween's target.
    template <class F>
    static Tween DelayedCall(Owner owner, float seconds, F function) {
        return Timer(owner, seconds).OnComplete({owner, std::move(function)});
    }
    /// Moves nothing; it only lasts.
    static Tween Timer(Owner target, float seconds);
    static TweenSequence Sequence(Owner target);

    static Tween Move(Ref<Transform> target, Vec3 end, float duration);
    static Tween LocalMove(Ref<Transform> target, Vec3 end, float duration);
    /// Moves along one axis (0 is x) and leaves the others alone.
    static Tween MoveAxis(Ref<Transform> target, int axis, float end, float duration);
    static Tween LocalMoveAxis(Ref<Transform> target, int axis, float end, float duration);
    static Tween Scale(Ref<Transform> target, Vec3 end, float duration);
    static Tween Scale(Ref<Transform> target, float end, float duration);
    static Tween ScaleAxis(Ref<Transform> target, int axis, float end, float duration);
    /// Turns the shorter way.
    static Tween Rotate(Ref<Transform> target, Quat end, float duration);
    static Tween LocalRotate(Ref<Transform> target, Quat end, float duration);
    /// Adds Euler angles about the target's own axes; a full turn stays a full turn.
    static Tween LocalRotateBy(Ref<Transform> target, Vec3 degrees, float duration);
    /// Hops to `end` in arcs of the given height.
    static Tween Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float duration);
    static Tween LocalJump(Ref<Transform> target, Vec3 end, float height, int jumps, float duration);
    /// Swings out by `punch` and back, `vibrato` times a second; `elasticity` is how far it swings the other way.
    static Tween PunchScale(Ref<Transform> target, TweenValue punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Ref<Transform> target, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Trembles at random, `vibrato` times a second, fading out.
    static Tween ShakeScale(Ref<Transform> target, TweenValue strength, float duration, int vibrato = 10);
    static Tween ShakePosition(Ref<Transform> target, TweenValue strength, float duration, int vibrato = 10);
    static Tween ShakeRotation(Ref<Transform> target, TweenValue degrees, float duration, int vibrato = 10);

    /// The general form: `show` is given the value that `get` read at the start, the end value and the eased progress.
    static Tween Make(Owner target, std::function<Vec4()> get, std::function<void(Vec4 from, Vec4 to, float t)> show,
                      TweenValue end, float duration);

    static void KillAll(Owner target);
    static void KillById(std::string_view id);
    static void CompleteAll(Owner target);
    static bool IsTweening(Owner target);

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    /// The curve's time range is stretched over the duration. The tween ends wherever the curve does.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Makes it ignore the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes the end value an offset from the start.
    Tween SetRelative() const;
    Tween SetId(std::string_view id) const;
    /// Jumps to the end value now, and moves from there to the current one.
    Tween From() const;
    /// Jumps to `start` now, and moves from there to the end value.
    Tween From(TweenValue start) const;
    Tween OnStart(const Callback<>& callback) const;
    Tween OnUpdate(const Callback<>& callback) const;
    /// Called at the end of each loop.
    Tween OnLoop(const Callback<>& callback) const;
    Tween OnComplete(const Callback<>& callback) const;
    /// Called when the tween is killed, and after it has completed.
    Tween OnKill(const Callback<>& callback) const;

    /// True from its creation, delay included, until it completes or is killed.
    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and calls back at once. An endless tween just stops.
    void Complete() const;

protected:
    explicit Tween(ObjectId run) : m_run(run) {}

    /// Null once the tween has ended.
    TweenRun* Run() const;

private:
    friend class TweenSequence;

    template <class Change>
    Tween Configure(Change change) const;

    ObjectId m_run;
};

/// Plays tweens one after another or side by side, on the sequence's own clock. Configure a tween before adding it.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    /// Starts after all that is there.
    TweenSequence Append(Tween tween) const;
    /// Starts together with the last thing appended.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float time, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(const Callback<>& callback) const;
    TweenSequence InsertCallback(float time, const Callback<>& callback) const;

private:
    friend class Tween;
    using Tween::Tween;
};

} // namespace Zorvik
