#pragma once

#include "core/save/SerializableDictionary.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

class Animator;

/// Steers the hands and the head of the animator on its object, and knows the main bones.
class HumanoidIkEM : public EntityModule {
public:
    enum class CharacterBodyPart { RightHand, LeftHand, Spine, RightFoot, LeftFoot };
    using BodyPartsTransforms = SerializableDictionary<CharacterBodyPart, Ref<Transform>>;

    void Describe(Fields& fields) override;

    using EntityModule::GetTransform;
    /// Absent for a part that the model does not have.
    Ref<Transform> GetTransform(CharacterBodyPart part) const { return bodypartsTransform.ValueOr(part); }
    /// Records, for each part not recorded yet, the first bone whose name contains the part's.
    void SetupBodyparts();

    bool hasIK = false;
    Ref<Transform> rightHandTarget;
    Ref<Transform> leftHandTarget;
    Ref<Transform> headLookTarget;

protected:
    void AttachModule() override;
    void OnCreate() override;

private:
    void SetGoals() const;

    BodyPartsTransforms bodypartsTransform;
    Ref<Animator> animator;
};

} // namespace Zorvik
