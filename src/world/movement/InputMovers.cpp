/*
 * Reads the arrow keys or a swerve in each update and pushes the result into the mover as its
 * wanted direction.
 */
#include "world/movement/InputMovers.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "world/camera/CameraManager.h"
#include "world/input/DragInput.h"
#include "world/input/InputManager.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {

void AEntityMoverEC::OnLink() {
    m_entityMovement = GetComponent<AMovementEM>();
}

void AEntityMoverEC::Push(Vec3 input) {
    m_input = input;
    m_entityMovement->SetInput(input);
}

void ArrowMoverEC::OnUpdate() {
    Push({Input::Horizontal(), 0, Input::Vertical()});
}

void SwerveMoverEC::Describe(Fields& fields) {
    fields("m_alignedDirToCamera", m_alignedDirToCamera);
}

void SwerveMoverEC::OnUpdate() {
    const Ref<SwerveInput> swerve = InputManager::swerve();
    // An offset of 1.7 counts as 1. Without a swerve a zero is still pushed, because the mover
    // would otherwise keep the last input and go on.
    const Vec3 input = kRight * (swerve && swerve->isSwerving() ? std::clamp(swerve->offset(), -1.0f, 1.0f) : 0.0f);
    Push(m_alignedDirToCamera ? CameraManager::AlignToCamera(input) : input);
}

} // namespace Zorvik
