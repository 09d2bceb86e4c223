/*
 * Advances the tweens each update and works out what they show. Advance turns frame time into time
 * past the delay, Seek turns that into a loop and a place within it, and ShowLoopAt eases the
 * place and shows the value. A sequence then seeks its parts in the same way, at its own eased
 * time. A run that ends expires its id but stays in memory until Update sweeps the list, so
 * callbacks can end tweens while the list is being walked.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace Zorvik {

void TweenRun::Advance(float seconds) {
    // A tween with no length still goes on when time stands still, so its callbacks come even
    // while the game is paused.
    if (seconds <= 0 && Length() > 0)
        return;
    m_elapsed += seconds;
    if (m_elapsed + Time::kTolerance >= delay)
        Seek(std::max(m_elapsed - delay, 0.0));
}

void TweenRun::Complete() {
    if (loops < 0)
        Kill();
    else
        Seek(double(duration) * loops);
}

void TweenRun::Kill() {
    if (IsOver())
        return;
    // Expires first, so that a callback which kills the tween again finds it over and onKill runs
    // once.
    Expire();
    onKill();
}

void TweenRun::StartFrom(Vec4 start) {
    m_from = start;
    m_isCaptured = true;
    show(m_from, to, 0);
}

void TweenRun::ShowIfInstant() {
    if (!show || Length() > 0 || isPart || m_isStarted)
        return;
    Capture();
    show(m_from, to, 1);
    m_isShownInstantly = true;
}

void TweenRun::UndoInstant() {
    if (!std::exchange(m_isShownInstantly, false))
        return;
    show(m_from, to, 0);
    m_isCaptured = false;
}

void TweenRun::Capture() {
    // The start is read once; one fixed by StartFrom stands.
    if (std::exchange(m_isCaptured, true) || !get)
        return;
    m_from = get();
    if (std::exchange(isRelative, false))
        to += m_from;
}

// Any callback may kill or complete this tween, so each is followed by a look at whether it is over.
void TweenRun::Seek(double time) {
    // onStart comes before the capture, so it can still change the value that the tween starts
    // from.
    if (!std::exchange(m_isStarted, true)) {
        onStart();
        if (IsOver())
            return;
        Capture();
    }

    const bool isAtEnd = loops >= 0 && time + Time::kTolerance >= double(duration) * loops;
    // With a duration of 0.5 and 3 loops, time 1.2 is loop 2 at 0.2. At 1.5 the loop stays 2 and
    // is shown at its end, where plain division would begin a fourth.
    const int loop = isAtEnd ? loops - 1 : duration > 0 ? int(time / duration) : m_loop;
    // A long frame may pass several loops. Each is shown at its end so that its parts finish and
    // onLoop is called for it.
    while (m_loop < loop && !IsOver()) {
        ShowLoopAt(duration);
        ++m_loop;
        if (loopType == LoopType::Restart)
            RewindParts();
        if (!IsOver())
            onLoop();
    }
    m_loop = loop;
    if (!IsOver())
        ShowLoopAt(isAtEnd ? duration : float(time - double(duration) * loop));

    if (IsOver())
        return;
    // A part can be sought at its end more than once, and should complete once until it is taken
    // back.
    const bool wasFinished = std::exchange(m_isFinished, isAtEnd);
    onUpdate();
    if (IsOver() || !isAtEnd || wasFinished)
        return;
    // Expires before the last callbacks, so they see the tween as ended. A part stays alive for a
    // replay.
    if (!isPart)
        Expire();
    onLoop();
    onComplete();
    if (!isPart)
        onKill();
}

void TweenRun::ShowLoopAt(float time) {
    const float t = duration > 0 ? Clamp01(time / duration) : 1;
    // Flips the time before easing, so the way back retraces the way out.
    const float progress = Progress(loopType == LoopType::Yoyo && m_loop % 2 == 1 ? 1 - t : t);
    if (show && !m_isShownInstantly)
        show(m_from, to, progress);
    ShowParts(progress * duration);
}

void TweenRun::ShowParts(float time) {
    // Going back, parts are visited last to first, so the earlier of two that share a value has
    // the final word.
    const bool isBackwards = time < std::exchange(m_partsTime, time);
    const size_t count = parts.size();
    for (size_t i = 0; i < count && !IsOver(); ++i) {
        const Part& part = parts[isBackwards ? count - 1 - i : i];
        TweenRun& run = *part.run;
        const double localTime = double(time) - part.start - run.delay;
        const bool isReached = localTime + Time::kTolerance >= 0;
        if (run.IsOver())
            continue;
        // Going forwards, a finished part is left alone, or it would overwrite what later parts
        // show. Going backwards, it is sought again once time falls before its end.
        if (isReached && (!run.m_isFinished || (isBackwards && localTime < run.Length() - run.delay)))
            run.Seek(std::max(localTime, 0.0));
        else if (!isReached)
            run.Unstart();
    }
}

void TweenRun::RewindParts() {
    for (size_t i = parts.size(); i-- > 0;)
        parts[i].run->Unstart();
    m_partsTime = 0;
}

// Keeps the captured start, so a replay begins from the same value as the first time.
void TweenRun::Unstart() {
    if (!m_isStarted || IsOver())
        return;
    RewindParts();
    m_loop = 0;
    m_isStarted = m_isFinished = false;
    if (show)
        show(m_from, to, 0);
}

float TweenRun::Progress(float t) const {
    if (!curve || curve->keys.empty())
        return Eased(ease, t, overshoot);
    // With a last key at 2, half progress reads the curve at 1.
    return curve->Evaluate(t * curve->keys.back().time);
}

TweenRun& TweenPlayer::Add(Owner target, float duration) {
    TweenRun& run = *m_runs.emplace_back(std::make_unique<TweenRun>());
    run.target = target.Id();
    run.duration = std::max(duration, 0.0f);
    return run;
}

std::unique_ptr<TweenRun> TweenPlayer::Take(const TweenRun& run) {
    for (size_t i = m_runs.size(); i-- > 0;) {
        // Leaves an empty slot instead of erasing, so the indices of a ForEach in progress still
        // hold.
        if (m_runs[i].get() == &run)
            return std::move(m_runs[i]);
    }
    return nullptr;
}

void TweenPlayer::Update() {
    ForEach([](TweenRun& run) {
        try {
            run.Advance(run.isRealTime ? Time::RealDelta() : Time::Delta());
        } catch (...) {
            // An exception ends the tween that threw it, and the others still advance.
            Log::CaughtException(Owner(run.target));
            run.Kill();
        }
    });
    std::erase_if(m_runs, [](const std::unique_ptr<TweenRun>& run) { return !run || run->IsOver(); });
}

} // namespace Zorvik
