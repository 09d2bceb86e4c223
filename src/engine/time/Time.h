#pragma once

#include <cstdint>

namespace Zorvik {

class Clock;

/// The time of the running frame, in seconds. Scaled time is the game's; real time ignores the time scale.
class Time {
public:
    /// The longest step that one frame feeds to the game, however long the stall was.
    static constexpr float kMaxDelta = 0.1f;
    /// Sums of frames fall short of a round duration by rounding errors; timers forgive this much.
    static constexpr double kTolerance = 1e-5;

    /// Scaled time since the last frame; inside a physics step, the step.
    static float Delta();
    static float RealDelta();
    /// Scaled time since the launch.
    static double Now();
    /// The sum of all RealDelta.
    static double RealNow();
    /// What the clock says has passed since the launch, stalls and pauses included.
    static double SinceLaunch();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static float PhysicsDelta();
    static void SetPhysicsDelta(float seconds);
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float PhysicsBlend();
    static int FrameCap();
    static void SetFrameCap(int framesPerSecond);

    /// The wall clock, in seconds since 1970.
    static double UnixTime();
    /// Seconds that local time is ahead of UTC.
    static int UtcOffset();

private:
    friend class Engine;

    static void Start(Clock& clock);
    static void WaitForFrame();
    static void BeginFrame();
    /// Enters the next physics step; false when none is due any more.
    static bool NextPhysicsStep();
};

} // namespace Zorvik
