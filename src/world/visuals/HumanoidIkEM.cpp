/*
 * Finds a character's bones by name and, on each IK pass of its animator, steers hands and head
 * towards their targets. The bones are mapped once, at creation; the targets are read anew in each
 * pass, so they may move or be swapped in between.
 */
#include "world/visuals/HumanoidIkEM.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"

namespace Zorvik {
namespace {

bool ContainsInAnyCase(std::string_view text, std::string_view part) {
    const auto isSame = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), isSame) != text.end();
}

// Searches a child's whole subtree before its next sibling, and the first name that contains the
// part wins: "arm" also matches "Forearm". Empty if none does.
Ref<Transform> FindBone(const SceneObject& parent, std::string_view part) {
    for (const auto& child : parent.Children()) {
        if (ContainsInAnyCase(child->Name(), part))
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
    // Comes before the search, which sees only children that already exist.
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
    // Registered only with an animator, so SetGoals uses it without a check.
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
