#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik {

/// The state behind a Tween handle. Its id dies when it ends; its memory goes after the next update.
class TweenRun final : public Object {
public:
    struct Part {
        float start;
        std::unique_ptr<TweenRun> run;
    };

    bool IsOver() const { return !Id().IsAlive() || !target.IsAlive(); }
    /// All loops and the delay; an endless tween counts one loop.
    float Length() const { return delay + duration * float(std::max(loops, 1)); }

    void Advance(float seconds);
    void Complete();
    void Kill();
    /// Fixes where it starts and ends, and shows the start.
    void StartFrom(Vec4 start);
    /// A tween with no duration and no delay shows its end as soon as it is made; later settings may take that back.
    void ShowIfInstant();
    void UndoInstant();

    ObjectId target;
    std::string id;
    std::function<Vec4()> get;
    std::function<void(Vec4 from, Vec4 to, float t)> show;
    Vec4 to;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRealTime = false;
    bool isRelative = false;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onLoop;
    Callback<> onComplete;
    Callback<> onKill;

    /// What a sequence plays.
    std::vector<Part> parts;
    float lastAppendTime = 0;
    bool isPart = false;

private:
    /// Goes to a time counted from the end of the delay, across loops.
    void Seek(double time);
    void ShowLoopAt(float time);
    void ShowParts(float time);
    void RewindParts();
    /// Takes a part of a sequence back to before its start, so that it plays anew.
    void Unstart();
    void Capture();
    float Progress(float t) const;

    Vec4 m_from;
    double m_elapsed = 0;
    float m_partsTime = 0;
    int m_loop = 0;
    bool m_isCaptured = false;
    bool m_isShownInstantly = false;
    bool m_isStarted = false;
    bool m_isFinished = false;
};

/// Plays the tweens of a run, in the order in which they were made.
class TweenPlayer {
public:
    TweenRun& Add(Owner target, float duration);
    /// Hands a tween over to a sequence; null if one has it already.
    std::unique_ptr<TweenRun> Take(const TweenRun& run);
    void Update();

    /// Visits the tweens that are playing, but not those that `visit` itself makes.
    template <class Visit>
    void ForEach(Visit visit) {
        const size_t count = m_runs.size();
        for (size_t i = 0; i < count; ++i) {
            if (m_runs[i] && !m_runs[i]->IsOver())
                visit(*m_runs[i]);
        }
    }

private:
    std::vector<std::unique_ptr<TweenRun>> m_runs;
};

} // namespace Zorvik
