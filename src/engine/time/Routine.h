#pragma once

#include "engine/base/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Zorvik {

class RoutineRun;

/// A function that runs over several frames. It can `co_await` the waits below, another Routine or a RoutineHandle.
/// Nothing runs until it is started or awaited. Take arguments by value, and never make a capturing lambda a Routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        ObjectId awaited;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Predicate, PhysicsStep, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*test)(const void* predicate) = nullptr;
    const void* predicate = nullptr;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

/// Scaled time; at least one frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Time that ignores the time scale; at least one frame.
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Until the next physics step has been simulated.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// `co_await Until([&] { return m_isOpen; })`: tested at once, then once a frame.
template <class Predicate>
class Until {
    // g++ 12 destroys the by-value captures of a lambda in a co_await twice.
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "Capture by reference: the routine's locals stay alive.");

public:
    explicit Until(Predicate predicate) : m_predicate(predicate) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const {
        Wait{Wait::Kind::Predicate, 0, &Test, &m_predicate}.await_suspend(frame);
    }
    void await_resume() const {}

private:
    static bool Test(const void* predicate) { return bool((*static_cast<const Predicate*>(predicate))()); }

    Predicate m_predicate;
};

/// Refers to a started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(ObjectId run) : m_run(run) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    ObjectId m_run;
};

/// Runs the routines of a game. Components start theirs with Component::StartRoutine.
class RoutineScheduler {
public:
    enum class Moment { Update, PhysicsStep, EndOfFrame };

    RoutineScheduler();
    ~RoutineScheduler();

    /// Runs the routine up to its first wait. It ends when its owner is gone.
    RoutineHandle Start(Owner owner, Routine routine);
    void StopAll(Owner owner);
    /// Resumes those that are due, in the order in which they began to wait.
    void Resume(Moment moment);

private:
    void Step(std::unique_ptr<RoutineRun> run);

    std::vector<std::unique_ptr<RoutineRun>> m_waiting;
    std::vector<RoutineRun*> m_executing;
};

} // namespace Zorvik
