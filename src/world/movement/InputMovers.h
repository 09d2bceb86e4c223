#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AMovementEM;

/// Pushes a wanted direction into the mover on the same object.
class AEntityMoverEC : public Component {
protected:
    void OnLink() override;
    void Push(Vec3 input);

    Ref<AMovementEM> m_entityMovement;
    /// What was last pushed.
    Vec3 m_input;
};

/// Steers by the arrow keys, along the world's axes.
class ArrowMoverEC : public AEntityMoverEC {
protected:
    void OnUpdate() override;
};

/// Steers sideways by a swerve.
class SwerveMoverEC : public AEntityMoverEC {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool m_alignedDirToCamera = true;
};

// The older names, which templates may still use.
using AEntityMover = AEntityMoverEC;
class ArrowMover final : public ArrowMoverEC {};
class SwerveMover final : public SwerveMoverEC {};

} // namespace Zorvik
