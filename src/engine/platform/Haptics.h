#pragma once

#include "engine/base/Object.h"

#include <memory>

namespace Zorvik {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Vibrates the phone or gamepad, where there is one.
class Haptics : public Object {
public:
    Haptics();
    ~Haptics() override;

    static Haptics& Get();

    void Play(HapticPreset preset);
    /// Cuts short whatever is playing.
    void Stop();

    /// What was played last and how many were played in this run, with or without anything to feel them on.
    HapticPreset LastPlayed() const { return m_lastPlayed; }
    int PlayCount() const { return m_playCount; }

    /// The player's switch: while it is off, nothing plays.
    bool isEnabled = true;

private:
    struct Motor;

    std::unique_ptr<Motor> m_motor;
    HapticPreset m_lastPlayed = HapticPreset::None;
    int m_playCount = 0;
};

} // namespace Zorvik
