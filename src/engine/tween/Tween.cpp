/*
 * Creates runs in the engine's TweenPlayer and turns calls on a handle into changes to the run
 * behind it. Setters go through Configure, which skips a run that has ended and returns a handle
 * to the same run, so calls can be chained. A tween with no length has already shown its end by
 * the time it is configured, so settings that affect its value take that back first. A sequence is
 * itself a run, and takes ownership of the runs added to it.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/tween/TweenPlayer.h"

namespace Zorvik {
namespace {

TweenPlayer& Player() {
    return Engine::Get().Tweens();
}

// Walks the runs that the player holds. A tween that has moved into a sequence is no longer among
// them, so KillAll, CompleteAll and IsTweening reach it only through its sequence.
template <class Visit>
void ForEachOf(Owner target, Visit visit) {
    Player().ForEach([&](TweenRun& run) {
        if (run.target == target.Id())
            visit(run);
    });
}

} // namespace

Tween Tween::Make(Owner target, std::function<Vec4()> get, std::function<void(Vec4, Vec4, float)> show, TweenValue end,
                  float duration) {
    if (!target.Id().IsAlive())
        return {};
    TweenRun& run = Player().Add(target, duration);
    run.get = std::move(get);
    run.show = std::move(show);
    run.to = end.channels;
    // Has to come last, since it may call get and show and needs the end value.
    run.ShowIfInstant();
    return Tween(run.Id());
}

Tween Tween::Timer(Owner target, float seconds) {
    return Tween(Player().Add(target, seconds).Id());
}

// Begins with no duration and grows as parts are added. The ease is linear because a sequence's
// eased progress is the clock of its parts.
TweenSequence Tween::Sequence(Owner target) {
    return TweenSequence(Timer(target, 0).SetEase(Ease::Linear).m_run);
}

void Tween::KillAll(Owner target) {
    ForEachOf(target, [](TweenRun& run) { run.Kill(); });
}

void Tween::KillById(std::string_view id) {
    Player().ForEach([id](TweenRun& run) {
        // Runs without an id hold an empty one, so an empty argument would otherwise match them
        // all.
        if (!id.empty() && run.id == id)
            run.Kill();
    });
}

void Tween::CompleteAll(Owner target) {
    ForEachOf(target, [](TweenRun& run) { run.Complete(); });
}

bool Tween::IsTweening(Owner target) {
    bool isTweening = false;
    ForEachOf(target, [&](TweenRun&) { isTweening = true; });
    return isTweening;
}

// The cast relies on m_run being made from nothing but a TweenRun's id. A run whose target has
// died counts as ended too.
TweenRun* Tween::Run() const {
    auto* run = static_cast<TweenRun*>(m_run.Resolve());
    return run && !run->IsOver() ? run : nullptr;
}

template <class Change>
Tween Tween::Configure(Change change) const {
    if (TweenRun* run = Run())
        change(*run);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Configure([&](TweenRun& run) {
        run.ease = ease;
        run.overshoot = overshoot;
        // A curve takes precedence over the ease, so an earlier one must go.
        run.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return Configure([&](TweenRun& run) { run.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return Configure([&](TweenRun& run) {
        run.delay = std::max(seconds, 0.0f);
        // The value must not change before the delay is over, and the start is read again then.
        if (run.delay > 0)
            run.UndoInstant();
    });
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return Configure([&](TweenRun& run) { run.isRealTime = isRealTime; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Configure([&](TweenRun& run) {
        // Any negative count means endless, and 0 plays once.
        run.loops = count < 0 ? kEndless : std::max(count, 1);
        run.loopType = type;
    });
}

// Takes an instant value back, marks the end as an offset and shows it again. With a start of 2,
// an end of 5 and no duration, the value goes from 5 back to 2 and then to 7.
Tween Tween::SetRelative() const {
    return Configure([](TweenRun& run) {
        run.UndoInstant();
        run.isRelative = true;
        run.ShowIfInstant();
    });
}

Tween Tween::SetId(std::string_view id) const {
    return Configure([&](TweenRun& run) { run.id = id; });
}

Tween Tween::From() const {
    return Configure([](TweenRun& run) {
        if (!run.show)
            return;
        // Without this, get would read the end value that an instant tween has already shown.
        run.UndoInstant();
        const Vec4 current = run.get();
        // With a current value of 2 and an end of 5, the tween runs from 5 to 2, or from 7 to 2 if
        // relative. The flag is cleared because the offset is now used up.
        const Vec4 start = std::exchange(run.isRelative, false) ? current + run.to : run.to;
        run.to = current;
        run.StartFrom(start);
        run.ShowIfInstant();
    });
}

Tween Tween::From(TweenValue start) const {
    return Configure([&](TweenRun& run) {
        if (!run.show)
            return;
        run.UndoInstant();
        run.StartFrom(start.channels);
        run.ShowIfInstant();
    });
}

Tween Tween::OnStart(const Callback<>& callback) const {
    return Configure([&](TweenRun& run) { run.onStart = callback; });
}

Tween Tween::OnUpdate(const Callback<>& callback) const {
    return Configure([&](TweenRun& run) { run.onUpdate = callback; });
}

Tween Tween::OnLoop(const Callback<>& callback) const {
    return Configure([&](TweenRun& run) { run.onLoop = callback; });
}

Tween Tween::OnComplete(const Callback<>& callback) const {
    return Configure([&](TweenRun& run) { run.onComplete = callback; });
}

Tween Tween::OnKill(const Callback<>& callback) const {
    return Configure([&](TweenRun& run) { run.onKill = callback; });
}

bool Tween::IsPlaying() const {
    return Run() != nullptr;
}

void Tween::Kill() const {
    Configure([](TweenRun& run) { run.Kill(); });
}

void Tween::Complete() const {
    Configure([](TweenRun& run) { run.Complete(); });
}

// Moves the append time to the present end, which Join then uses. Appending 0.3 s and 0.5 s and
// joining 0.2 s gives starts of 0, 0.3 and 0.3, and a duration of 0.8.
TweenSequence TweenSequence::Append(Tween tween) const {
    if (TweenRun* sequence = Run())
        sequence->lastAppendTime = sequence->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const {
    return Insert(Run() ? Run()->lastAppendTime : 0, tween);
}

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    TweenRun* sequence = Run();
    // A sequence can't contain itself, and an ended tween has nothing left to play.
    if (!sequence || !tween.Run() || tween.Run() == sequence)
        return *this;
    // Take gives null for a tween that already belongs to a sequence, which leaves this one
    // unchanged.
    if (std::unique_ptr<TweenRun> part = Player().Take(*tween.Run())) {
        part->UndoInstant();
        // Keeps the run from expiring when it finishes, so that the sequence can rewind and replay
        // it.
        part->isPart = true;
        sequence->duration = std::max(sequence->duration, time + part->Length());
        // Keeps parts sorted by start, with equal starts in the order they were added; ShowParts
        // plays them in this order.
        const auto later = std::ranges::upper_bound(sequence->parts, time, {}, &TweenRun::Part::start);
        sequence->parts.insert(later, {time, std::move(part)});
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenRun* sequence = Run()) {
        // A Join after the interval starts where the interval starts, not where it ends.
        sequence->lastAppendTime = sequence->duration;
        sequence->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

// Leaves the append time alone, so a later Join still starts with the last thing appended.
TweenSequence TweenSequence::AppendCallback(const Callback<>& callback) const {
    return InsertCallback(Run() ? Run()->duration : 0, callback);
}

// The callback rides on a timer of no length, which completes when the sequence reaches it.
TweenSequence TweenSequence::InsertCallback(float time, const Callback<>& callback) const {
    return Run() ? Insert(time, Timer(Owner(Run()->target), 0).OnComplete(callback)) : *this;
}

} // namespace Zorvik
