/*
 * Runs coroutines as stacks of frames, where the last frame is the one that executes. Start and
 * Resume pass a run to Step, which owns it while it executes and puts it in m_waiting if it is not
 * over. Awaiting a Routine pushes its frame, while awaiting a Wait records the condition that
 * IsDue tests at each moment. Stopping only expires the run's id, so the frames outlive the code
 * that is executing in them.
 */
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <optional>

namespace Zorvik {

/// A started routine, with the routines that it awaits in turn. Its id dies the moment it is stopped; its frames go
/// later, when none of them can be executing.
class RoutineRun final : public Object {
public:
    RoutineRun(ObjectId owner, Routine routine) : m_owner(owner), m_root(std::move(routine)) { Enter(m_root.m_frame); }

    ObjectId OwnerId() const { return m_owner; }
    bool IsOver() const { return !Id().IsAlive() || !m_owner.IsAlive(); }
    void Stop() { Expire(); }

    void Enter(Routine::Frame frame) {
        frame.promise().run = this;
        m_frames.push_back(frame);
    }

    void Suspend(const Wait& wait) {
        m_wait = wait;
        m_waitFrame = Time::FrameCount();
        // Seconds(0.5) begun at 2.0 is due from 2.49999 on, so rounding errors do not cost an
        // extra frame.
        m_deadline =
            wait.seconds - Time::kTolerance + (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow());
    }

    bool IsDue(RoutineScheduler::Moment moment) {
        using Moment = RoutineScheduler::Moment;
        // A routine that began to wait in this frame is not resumed by an update of the same
        // frame. Physics steps and the end of the frame have no such limit.
        const bool isLaterUpdate = moment == Moment::Update && Time::FrameCount() > m_waitFrame;
        switch (m_wait->kind) {
        case Wait::Kind::Frame:
            return isLaterUpdate;
        case Wait::Kind::Seconds:
            return isLaterUpdate && Time::Now() >= m_deadline;
        case Wait::Kind::RealSeconds:
            return isLaterUpdate && Time::RealNow() >= m_deadline;
        case Wait::Kind::Predicate:
            return isLaterUpdate && TestPredicate();
        case Wait::Kind::PhysicsStep:
            return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        }
        return false;
    }

    /// Runs until it has to wait, ends or is stopped.
    void Run() {
        while (!IsOver()) {
            const Routine::Frame frame = m_frames.back();
            m_wait.reset();
            frame.resume();
            // With no wait recorded, the routine has awaited another one, whose frame is now last
            // and runs next. A predicate that already holds also goes on without a pause.
            if (frame.done())
                Leave();
            else if (m_wait && !IsOver() && !(m_wait->kind == Wait::Kind::Predicate && TestPredicate()))
                return;
        }
    }

private:
    void Leave() {
        m_frames.pop_back();
        if (!m_frames.empty())
            return;
        // Stopped before the exception is reported, so that handles already see the run as over.
        // An exception in an inner routine reaches its caller instead, through await_resume when
        // that frame is resumed.
        Stop();
        Guarded(Owner(m_owner), [this] { m_root.await_resume(); });
    }

    /// A predicate that throws ends the routine.
    bool TestPredicate() {
        try {
            return m_wait->test(m_wait->predicate);
        } catch (...) {
            Log::CaughtException(Owner(m_owner));
            Stop();
            return false;
        }
    }

    ObjectId m_owner;
    Routine m_root;
    std::vector<Routine::Frame> m_frames;
    std::optional<Wait> m_wait;
    int m_waitFrame = 0;
    double m_deadline = 0;
};

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

void Routine::await_suspend(Frame caller) const {
    caller.promise().run->Enter(m_frame);
}

void Routine::await_resume() const {
    if (m_frame.promise().exception)
        std::rethrow_exception(m_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().run->Suspend(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto* run = static_cast<RoutineRun*>(m_run.Resolve());
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (Object* run = m_run.Resolve())
        static_cast<RoutineRun*>(run)->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    // The handle may be a member that is assigned another routine meanwhile, so the frame keeps its own copy.
    frame.promise().awaited = m_run;
    const auto hasEnded = [](const void* id) { return !RoutineHandle(*static_cast<const ObjectId*>(id)).IsRunning(); };
    Wait{Wait::Kind::Predicate, 0, hasEnded, &frame.promise().awaited}.await_suspend(frame);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Owner owner, Routine routine) {
    auto run = std::make_unique<RoutineRun>(owner.Id(), std::move(routine));
    // Taken before the run is moved away; the routine may already have ended when Start returns.
    const RoutineHandle handle(run->Id());
    Step(std::move(run));
    return handle;
}

void RoutineScheduler::StopAll(Owner owner) {
    // Slots are null while Resume has moved their runs out. Those in execution are found in
    // m_executing, which holds several when one routine starts another.
    for (const auto& run : m_waiting) {
        if (run && run->OwnerId() == owner.Id())
            run->Stop();
    }
    for (RoutineRun* run : m_executing) {
        if (run->OwnerId() == owner.Id())
            run->Stop();
    }
}

void RoutineScheduler::Resume(Moment moment) {
    // Runs that wait again are appended behind `count`, so none is resumed twice in one call. The
    // emptied slots stay until the end to keep the indices valid.
    const size_t count = m_waiting.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_waiting[i]->IsOver() || m_waiting[i]->IsDue(moment))
            Step(std::move(m_waiting[i]));
    }
    std::erase(m_waiting, nullptr);
}

void RoutineScheduler::Step(std::unique_ptr<RoutineRun> run) {
    m_executing.push_back(run.get());
    run->Run();
    m_executing.pop_back();
    if (!run->IsOver())
        m_waiting.push_back(std::move(run));
}

} // namespace Zorvik
