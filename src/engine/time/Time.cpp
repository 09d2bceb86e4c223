/*
 * Keeps the time of the running frame in one shared state that the getters read. Start must come
 * first, as it sets the clock; then each frame goes through WaitForFrame, BeginFrame and calls of
 * NextPhysicsStep until it returns false. BeginFrame adds scaled time to `unsimulated`, and the
 * physics steps use it up.
 */
#include "engine/time/Time.h"

#include "engine/base/Math.h"
#include "engine/base/Static.h"
#include "engine/time/Clock.h"

#include <stdexcept>

namespace Zorvik {
namespace {

constexpr int kDefaultFrameCap = 60;
constexpr float kShortestPhysicsStep = 0.001f;

struct TimeState {
    Clock* clock = nullptr;
    double launchTime = 0;
    double lastFrameTime = 0;
    /// When the last frame was meant to begin; a frame that is a little late does not shift the next ones.
    double lastFrameDue = 0;
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsDelta = 0.02f;
    int frameCount = 0;
    int frameCap = kDefaultFrameCap;
    bool isInPhysicsStep = false;
};

Static<TimeState> s_time;

Clock& RunningClock() {
    if (!s_time->clock)
        throw std::logic_error("No engine is running.");
    return *s_time->clock;
}

} // namespace

float Time::Delta() {
    return s_time->isInPhysicsStep ? s_time->physicsDelta : s_time->delta;
}

float Time::RealDelta() {
    return s_time->realDelta;
}

double Time::Now() {
    return s_time->now;
}

double Time::RealNow() {
    return s_time->realNow;
}

double Time::SinceLaunch() {
    return RunningClock().Now() - s_time->launchTime;
}

int Time::FrameCount() {
    return s_time->frameCount;
}

float Time::Scale() {
    return s_time->scale;
}

void Time::SetScale(float scale) {
    s_time->scale = std::max(scale, 0.0f);
}

float Time::PhysicsDelta() {
    return s_time->physicsDelta;
}

void Time::SetPhysicsDelta(float seconds) {
    // The lower bound also keeps PhysicsBlend from dividing by zero.
    s_time->physicsDelta = std::clamp(seconds, kShortestPhysicsStep, kMaxDelta);
}

float Time::PhysicsBlend() {
    // With 0.005 s left of a 0.02 s step this is 0.25. The tolerance in NextPhysicsStep can leave
    // slightly less than zero, which is clamped.
    return Clamp01(float(s_time->unsimulated) / s_time->physicsDelta);
}

int Time::FrameCap() {
    return s_time->frameCap;
}

void Time::SetFrameCap(int framesPerSecond) {
    s_time->frameCap = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameCap;
}

double Time::UnixTime() {
    return RunningClock().UnixTime();
}

int Time::UtcOffset() {
    return RunningClock().UtcOffset();
}

void Time::Start(Clock& clock) {
    s_time->clock = &clock;
    s_time->launchTime = s_time->lastFrameTime = s_time->lastFrameDue = clock.Now();
}

void Time::WaitForFrame() {
    TimeState& time = s_time;
    const double interval = 1.0 / time.frameCap;
    time.lastFrameDue += interval;
    time.clock->WaitUntil(time.lastFrameDue);
    const double now = time.clock->Now();
    // At a cap of 50, a frame due at 100 ms that begins at 105 leaves the next due at 120. One
    // that begins at 115 is over half an interval late, so the next is due at 135.
    if (now > time.lastFrameDue + interval / 2)
        time.lastFrameDue = now;
}

void Time::BeginFrame() {
    TimeState& time = s_time;
    const double now = time.clock->Now();
    // The full time is stored but the delta is capped: after a stall of 3 s the game moves on by
    // 0.1 s and the rest is dropped.
    time.realDelta = std::min(float(now - std::exchange(time.lastFrameTime, now)), kMaxDelta);
    time.delta = time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    time.unsimulated += time.delta;
    ++time.frameCount;
}

bool Time::NextPhysicsStep() {
    TimeState& time = s_time;
    // 0.05 s with steps of 0.02 s gives two steps and leaves 0.01 s. The last call clears the
    // flag, which returns Delta to the frame's own.
    time.isInPhysicsStep = time.unsimulated + kTolerance >= time.physicsDelta;
    if (time.isInPhysicsStep)
        time.unsimulated -= time.physicsDelta;
    return time.isInPhysicsStep;
}

} // namespace Zorvik
