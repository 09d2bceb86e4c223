#pragma once

#include "world/input/InputType.h"
#include "world/input/Joystick.h"
#include "world/movement/InputMovers.h"

namespace Zorvik {

/// Puts the joystick on the screen, and answers for it.
class JoystickInput : public InputType {
public:
    void Describe(Fields& fields) override;
    void Load() override;

    const Ref<Joystick>& joystick() const { return m_joystick; }
    Vec2 direction() const { return m_joystick->Direction(); }
    float horizontal() const { return m_joystick->Horizontal(); }
    float vertical() const { return m_joystick->Vertical(); }
    /// Along the ground, as x and z.
    Vec2 directionAlignedToCamera() const;
    bool isMoving() const { return m_joystick->isMoving() && m_joystick->canInput; }
    bool wasMoving() const { return m_joystick->wasMoving && m_joystick->canInput; }

    /// Hides and releases the stick, and keeps `isMoving` false until StartInput.
    void StopInput() const;
    void StartInput() const;
    void ForceVisibility(bool show) const { m_joystick->ForceJoystickVisibility(show); }
    void ResetVibility() const { m_joystick->ResetJoystickVisibility(); }

private:
    /// The template, until loading puts the widget in its place.
    Ref<Joystick> m_joystick;
};

/// Steers by the joystick.
class JoystickMoverEC : public AEntityMoverEC {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool m_alignedDirToCamera = true;
};

} // namespace Zorvik
