#include "world/visuals/HumanoidIkEM.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"

namespace Zorvik {
namespace {

Ref<Transform> FindBone(const SceneObject& parent, std::string_view part) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& child : parent.Children()) {
        if (!std::ranges::search(child->Name(), part, {}, lower, lower).empty())
            return child->GetTransform();
        if (const Ref<Transform> found = FindBone(*child, part))
            return found;
    }
    return {};
}

} // namespace

void HumanoidIkEM::Describe(Fields& fields) {
    fields("bodypartsTransform", bodypartsTransform);
    fields("hasIK", hasIK);
    fields("rightHandTarget", rightHandTarget);
    fields("leftHandTarget", leftHandTarget);
    fields("headLookTarget", headLookTarget);
}

void HumanoidIkEM::SetupBodyparts() {
    for (const Ref<ModelRenderer>& renderer : GetComponentsInChildren<ModelRenderer>())
        renderer->BuildBones();
    for (const CharacterBodyPart part : EnumValues<CharacterBodyPart>())
        bodypartsTransform.Add(part, FindBone(GetObject(), EnumName(part)));
}

void HumanoidIkEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void HumanoidIkEM::OnCreate() {
    SetupBodyparts();
    animator = GetComponent<Animator>();
    if (animator)
        animator->onIkPass.Add(this, &HumanoidIkEM::SetGoals);
}

void HumanoidIkEM::SetGoals() const {
    if (!hasIK)
        return;
    if (rightHandTarget)
        animator->SetHandGoal(Hand::Right, rightHandTarget->Position(), 1);
    if (leftHandTarget)
        animator->SetHandGoal(Hand::Left, leftHandTarget->Position(), 1);
    if (headLookTarget)
        animator->SetLookGoal(headLookTarget->Position(), 1);
}

} // namespace Zorvik
