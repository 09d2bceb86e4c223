/*
 * Mixes bone offsets layer by layer and writes the result to the transforms. AddToLayer gathers
 * one layer, CloseLayer folds it into `mixed`, and Apply lays that on the rest pose and remembers
 * it as `shown`. ReachGoals then turns bones further in world space, so it belongs after Apply,
 * and the next Apply takes those turns back. Bones are addressed by their position among the names
 * given to Bind, so a missing bone keeps an empty entry.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/ModelRenderer.h"

#include <algorithm>

namespace Zorvik {
namespace {

constexpr float kMaxHeadTurn = 70;
constexpr float kTiny = 1e-4f;

Transform* FindBone(const SceneObject& root, std::string_view name) {
    const SceneObject* object = name == "." ? &root : root.FindDescendant(name);
    return object ? &object->GetTransform() : nullptr;
}

Quat TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Equal directions leave no axis to turn about, and mean no turn.
    return axis == Vec3(0) ? Quat() : AngleAxis(Angle(from, to), axis);
}

/// The turn of the forearm that puts the hand at a distance from the shoulder.
Quat BendElbow(Vec3 shoulder, Vec3 elbow, Vec3 hand, float distance, Vec3 hinge) {
    const Vec3 upper = shoulder - elbow;
    const Vec3 lower = hand - elbow;
    const float product = 2 * glm::length(upper) * glm::length(lower);
    if (product < kTiny)
        return {};
    // The law of cosines: arms of 3 and 4 with a distance of 5 give 0, an elbow of 90 degrees. A
    // goal out of reach falls below -1 and is clamped to a straight arm.
    const float cosine = (SqrLength(upper) + SqrLength(lower) - distance * distance) / product;
    const float wanted = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
    const Vec3 bent = glm::cross(upper, lower);
    // Only the difference from the present bend is turned. A straight arm has no plane of its own,
    // so it folds about the given hinge.
    return AngleAxis(wanted - Angle(upper, lower), glm::length(bent) > kTiny ? Normalized(bent) : hinge);
}

} // namespace

void Skeleton::Bind(const SceneObject& root, std::span<const std::string> names) {
    // Old bones go back first; otherwise a pose in progress could be taken for their rest.
    Unbind();
    // Must precede the searches by name, which see only objects that exist by then.
    for (const Ref<ModelRenderer>& renderer : root.GetComponentsInChildren<ModelRenderer>())
        renderer->BuildBones();
    for (const std::string& name : names)
        AddBone(FindBone(root, name));
    m_root = root.GetTransform();
    m_hands = {FindBone(root, "RightHand"), FindBone(root, "LeftHand")};
    m_head = FindBone(root, "Head");
}

void Skeleton::Unbind() {
    // Apply empties `mixed`, so with no layer closed since the last one, this writes the rest
    // pose.
    Apply();
    m_bones.clear();
    m_root = nullptr;
}

bool Skeleton::IsBound() const {
    // A null id marks a bone that was not found at binding; an id whose transform is gone marks
    // one destroyed since.
    return m_root && std::ranges::all_of(
                         m_bones, [](const Bone& bone) { return bone.transform || bone.transform.Id().IsNull(); });
}

size_t Skeleton::AddBone(Transform* transform) {
    Bone& bone = m_bones.emplace_back();
    bone.transform = transform;
    if (transform) {
        bone.rest = {transform->LocalPosition(), transform->LocalRotation()};
        bone.restScale = transform->LocalScale();
    }
    return m_bones.size() - 1;
}

void Skeleton::AddToLayer(int bone, const BoneOffset& offset, float weight) {
    m_bones[bone].layer.Add(offset, weight);
    m_bones[bone].layerWeight += weight;
}

void Skeleton::CloseLayer(bool isAdditive) {
    for (Bone& bone : m_bones) {
        // Bones that this layer did not touch keep what the layers before it gave them.
        if (bone.layerWeight <= 0)
            continue;
        // A layer turning 40 degrees at weight 0.25 holds 10. Over 20 degrees it gives 10 + 0.75 *
        // 20 = 25, or 30 if additive.
        bone.layer.Add(bone.mixed, isAdditive ? 1 : 1 - bone.layerWeight);
        bone.mixed = std::exchange(bone.layer, {});
        bone.layerWeight = 0;
    }
}

void Skeleton::Apply() {
    // Only what changes is written, so that code can tween the scale of a bone which clips merely turn.
    for (Bone& bone : m_bones) {
        const BoneOffset offset = std::exchange(bone.mixed, {});
        Transform* transform = bone.transform.Get();
        if (!transform)
            continue;
        if (offset.position != bone.shown.position)
            transform->SetLocalPosition(bone.rest.position + offset.position);
        // A goal's turn is not part of `shown`, so a bent bone is written again even if its offset
        // is unchanged.
        if (offset.degrees != bone.shown.degrees || bone.isBent)
            transform->SetLocalRotation(bone.rest.rotation * FromEuler(offset.degrees));
        if (offset.growth != bone.shown.growth)
            transform->SetLocalScale(bone.restScale * (1.0f + offset.growth));
        bone.shown = offset;
        bone.isBent = false;
    }
}

void Skeleton::ReachGoals() {
    for (size_t i = 0; i < m_hands.size(); ++i) {
        if (m_hands[i] && handGoals[i].weight > 0)
            Reach(*m_hands[i], handGoals[i]);
    }
    if (m_head && lookGoal.weight > 0)
        Look();
    handGoals = {};
    lookGoal = {};
}

void Skeleton::Turn(Transform& bone, Quat turn, float weight) {
    size_t index = std::ranges::find(m_bones, Ref<Transform>(bone), &Bone::transform) - m_bones.begin();
    // A bone without an entry gets one before it is turned, so that its unturned rotation is
    // recorded as rest.
    if (index == m_bones.size())
        index = AddBone(&bone);
    m_bones[index].isBent = true;
    // The turn is in world space, hence on the left. A turn of 60 degrees at weight 0.5 makes 30.
    bone.SetRotation(Slerp(Quat(), turn, weight) * bone.Rotation());
}

// The elbow first sets how far the hand is from the shoulder, then the upper arm swings it towards
// the goal. The swing reads the hand's position after the bend, so the order matters.
void Skeleton::Reach(Transform& hand, const Goal& goal) {
    Ref<Transform> arm = hand.Parent();
    if (arm->Name().ends_with("Forearm")) {
        const Ref<Transform> forearm = std::exchange(arm, arm->Parent());
        const float distance = glm::distance(arm->Position(), goal.point);
        Turn(*forearm, BendElbow(arm->Position(), forearm->Position(), hand.Position(), distance, m_root->Right()),
             goal.weight);
    }
    // A hand whose arm would be the root is left alone, as turning that would swing the whole
    // object.
    if (arm != m_root)
        Turn(*arm, TurnBetween(hand.Position() - arm->Position(), goal.point - arm->Position()), goal.weight);
}

void Skeleton::Look() {
    const Quat turn = TurnBetween(m_head->Forward(), lookGoal.point - m_head->Position());
    // The limit comes before the weight: a turn of 100 degrees at weight 0.5 gives 35.
    Turn(*m_head, RotateTowards(Quat(), turn, kMaxHeadTurn), lookGoal.weight);
}

} // namespace Zorvik
