/*
 * Builds the tweens that move, turn, scale, punch and shake a transform. Each public function
 * picks a channel, which is a getter and setter pair, and a helper that shapes the motion. Most
 * helpers go through Along, which packs the value into a Vec4 for Tween::Make and hands its path
 * the packed start, the packed end and the eased progress. Single-axis tweens use Tween::To
 * instead, because they animate one number and read the rest of the vector afresh at each write.
 */
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Zorvik {
namespace {

// These are types rather than values so that a tween's functions capture only the transform, and allocate nothing.
template <auto Getter, auto Setter>
struct Channel {
    static auto Get(const Transform& transform) { return (transform.*Getter)(); }
    static void Set(Transform& transform, auto value) { (transform.*Setter)(value); }
};

using Position = Channel<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Channel<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Channel<&Transform::LocalScale, static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale)>;
using LocalEuler = Channel<&Transform::LocalEuler, &Transform::SetLocalEuler>;
using Rotation = Channel<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Channel<&Transform::LocalRotation, &Transform::SetLocalRotation>;

// The fourth channel is padding; the paths drop it again when they build their Vec3.
Vec4 Pack(Vec3 v) {
    return {v, 0};
}

Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The constructor takes w first, while Pack stores it last, so the order has to change here.
Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

/// `path` gives the channel's value from the packed start, the packed end and the progress.
template <class C, class Path>
Tween Along(Ref<Transform> target, Vec4 end, float duration, Path path) {
    // The functions hold a plain pointer, which keeps nothing alive. The target is also the
    // tween's owner, and a run whose target is dead counts as over and is no longer shown.
    Transform* transform = &*target;
    return Tween::Make(
        target, [transform] { return Pack(C::Get(*transform)); },
        [transform, path](Vec4 from, Vec4 to, float t) { C::Set(*transform, path(from, to, t)); }, end, duration);
}

template <class C>
Tween Straight(Ref<Transform> target, Vec3 end, float duration) {
    return Along<C>(target, Pack(end), duration,
                    [](Vec4 from, Vec4 to, float t) { return Vec3(glm::mix(from, to, t)); });
}

// Reads the whole vector at each write and replaces one component. Tweens on x and y can therefore
// run side by side without undoing each other, which a captured start vector would not allow.
template <class C>
Tween OnAxis(Ref<Transform> target, int axis, float end, float duration) {
    Transform* transform = &*target;
    const auto set = [transform, axis](float value) {
        Vec3 all = C::Get(*transform);
        all[axis] = value;
        C::Set(*transform, all);
    };
    return Tween::To(
        target, [transform, axis] { return C::Get(*transform)[axis]; }, set, end, duration);
}

// Interpolates as quaternions, since mixing the four channels one by one would not turn at an even
// rate. slerp takes the shorter arc, and normalize removes rounding drift from the length.
template <class C>
Tween Turn(Ref<Transform> target, Quat end, float duration) {
    return Along<C>(target, Pack(end), duration, [](Vec4 from, Vec4 to, float t) {
        return glm::normalize(glm::slerp(ToQuat(from), ToQuat(to), t));
    });
}

// Adds a parabola to the straight line for each jump. With height 2 and 2 jumps, t = 0.25 gives
// arc 0.5 and a lift of 4 * 2 * 0.5 * 0.5 = 2; at t = 0.5 the arc is back at 0 and so is the lift.
// A jump count below 1 counts as 1. The linear ease gives all hops the same length in time.
template <class C>
Tween Hop(Ref<Transform> target, Vec3 end, float height, int jumps, float duration) {
    const auto path = [height, jumps](Vec4 from, Vec4 to, float t) {
        const float arc = Repeat(t * float(std::max(jumps, 1)), 1);
        return Vec3(glm::mix(from, to, t)) + kUp * (4 * height * arc * (1 - arc));
    };
    return Along<C>(target, Pack(end), duration, path).SetEase(Ease::Linear);
}

// Truncates, so 10 a second over 0.25 s gives 2. The minimum of 2 matters to Punch, whose phase
// runs to beats - 1 and would stay at 0 with a single beat.
int BeatCount(int vibrato, float duration) {
    return std::max(2, int(float(vibrato) * duration));
}

// The end value carries the size of the punch, not a place to arrive at. Each whole step of phase
// is half a sine wave, out on even steps and the other way on odd ones. Strength drops by 1 /
// beats where the sine crosses zero, so the value doesn't jump. With 5 beats, t = 0.125 gives
// phase 0.5 and a full swing of 1; t = 0.375 gives phase 1.5 and -0.8, which elasticity then
// scales.
template <class C>
Tween Punch(Ref<Transform> target, Vec4 punch, float duration, int vibrato, float elasticity) {
    const auto path = [beats = BeatCount(vibrato, duration), elasticity](Vec4 rest, Vec4 amount, float t) {
        const float phase = t * float(beats - 1);
        // Zero at the end makes the last value exactly the rest value, free of any rounding left
        // in the sine.
        const float strength = t < 1 ? 1 - std::floor(phase) / float(beats) : 0;
        const float swing = std::sin(phase * kPi) * strength;
        return Vec3(rest + amount * (swing < 0 ? swing * Clamp01(elasticity) : swing));
    };
    return Along<C>(target, punch, duration, path).SetEase(Ease::Linear);
}

template <class C>
Tween Shake(Ref<Transform> target, Vec4 strength, float duration, int vibrato) {
    // The seed is drawn once, when the tween is made, so each loop repeats the same shake.
    const auto path = [beats = BeatCount(vibrato, duration), seed = Random::Range(0, INT32_MAX)](Vec4 rest, Vec4 amount,
                                                                                                 float t) {
        // The offset depends on nothing but seed and beat, so successive frames agree on it
        // without storing it. Beat 0 and the last beat give 0, so the shake leaves from rest and
        // returns to it. With 5 beats the fade is 1 at beat 1 and 0.4 at beat 4.
        const auto offset = [&](int beat) {
            const float fade = beat > 0 && beat < beats ? 1 - float(beat - 1) / float(beats) : 0;
            return RandomStream(uint64_t(seed) + beat).OnUnitSphere() * fade;
        };
        const int beat = int(t * float(beats));
        return Vec3(rest) + Vec3(amount) * Lerp(offset(beat), offset(beat + 1), t * float(beats) - float(beat));
    };
    return Along<C>(target, strength, duration, path).SetEase(Ease::Linear);
}

} // namespace

Tween Tween::Move(Ref<Transform> target, Vec3 end, float duration) {
    return Straight<Position>(target, end, duration);
}

Tween Tween::LocalMove(Ref<Transform> target, Vec3 end, float duration) {
    return Straight<LocalPosition>(target, end, duration);
}

Tween Tween::MoveAxis(Ref<Transform> target, int axis, float end, float duration) {
    return OnAxis<Position>(target, axis, end, duration);
}

Tween Tween::LocalMoveAxis(Ref<Transform> target, int axis, float end, float duration) {
    return OnAxis<LocalPosition>(target, axis, end, duration);
}

Tween Tween::Scale(Ref<Transform> target, Vec3 end, float duration) {
    return Straight<LocalScale>(target, end, duration);
}

Tween Tween::Scale(Ref<Transform> target, float end, float duration) {
    return Scale(target, Vec3(end), duration);
}

Tween Tween::ScaleAxis(Ref<Transform> target, int axis, float end, float duration) {
    return OnAxis<LocalScale>(target, axis, end, duration);
}

Tween Tween::Rotate(Ref<Transform> target, Quat end, float duration) {
    return Turn<Rotation>(target, end, duration);
}

Tween Tween::LocalRotate(Ref<Transform> target, Quat end, float duration) {
    return Turn<LocalRotation>(target, end, duration);
}

// Scales the angles before making a quaternion of them, so 360 degrees passes through 180 at half
// progress; a slerp would see start and end as the same rotation. Multiplying on the right turns
// about the target's own axes.
Tween Tween::LocalRotateBy(Ref<Transform> target, Vec3 degrees, float duration) {
    return Along<LocalRotation>(target, Pack(degrees), duration,
                                [](Vec4 from, Vec4 turn, float t) { return ToQuat(from) * FromEuler(Vec3(turn) * t); });
}

Tween Tween::Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float duration) {
    return Hop<Position>(target, end, height, jumps, duration);
}

Tween Tween::LocalJump(Ref<Transform> target, Vec3 end, float height, int jumps, float duration) {
    return Hop<LocalPosition>(target, end, height, jumps, duration);
}

// TweenValue lets a caller pass one number, which fills all channels and punches evenly on each
// axis.
Tween Tween::PunchScale(Ref<Transform> target, TweenValue punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalScale>(target, punch.channels, duration, vibrato, elasticity);
}

Tween Tween::PunchPosition(Ref<Transform> target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch<LocalPosition>(target, Pack(punch), duration, vibrato, elasticity);
}

// Works on Euler angles because Punch adds its offset to the rest value, which suits degrees but
// not quaternion channels.
Tween Tween::PunchRotation(Ref<Transform> target, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch<LocalEuler>(target, Pack(degrees), duration, vibrato, elasticity);
}

Tween Tween::ShakeScale(Ref<Transform> target, TweenValue strength, float duration, int vibrato) {
    return Shake<LocalScale>(target, strength.channels, duration, vibrato);
}

Tween Tween::ShakePosition(Ref<Transform> target, TweenValue strength, float duration, int vibrato) {
    return Shake<LocalPosition>(target, strength.channels, duration, vibrato);
}

Tween Tween::ShakeRotation(Ref<Transform> target, TweenValue degrees, float duration, int vibrato) {
    return Shake<LocalEuler>(target, degrees.channels, duration, vibrato);
}

} // namespace Zorvik
