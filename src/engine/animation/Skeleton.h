#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Transform.h"

#include <array>
#include <span>

namespace Zorvik {

/// The transforms that one Animator moves, with their rest poses, and the pose that is being mixed for them.
class Skeleton {
public:
    /// A point for a hand or the eyes.
    struct Goal {
        Vec3 point;
        float weight = 0;
    };

    /// Finds the bones below `root`, "." being the root itself, and takes their poses for the rest. A bone that the
    /// model does not have is left out.
    void Bind(const SceneObject& root, std::span<const std::string> names);
    /// Puts the bones to rest and forgets them.
    void Unbind();
    /// False also once a bone has been destroyed.
    bool IsBound() const;

    void AddToLayer(int bone, const BoneOffset& offset, float weight);
    /// Lays what was added over the layers before it.
    void CloseLayer(bool isAdditive);
    /// Moves the bones to the mixed pose, and starts the next one.
    void Apply();
    /// Bends the arms and turns the head, then forgets the goals.
    void ReachGoals();

    std::array<Goal, 2> handGoals;
    Goal lookGoal;

private:
    struct Bone {
        Ref<Transform> transform;
        Pose rest;
        Vec3 restScale{1};
        BoneOffset shown;
        BoneOffset mixed;
        BoneOffset layer;
        float layerWeight = 0;
        /// Turned by a goal since the last pose.
        bool isBent = false;
    };

    size_t AddBone(Transform* transform);
    /// Turns a bone about its joint; the next pose undoes it.
    void Turn(Transform& bone, Quat turn, float weight);
    void Reach(Transform& hand, const Goal& goal);
    void Look();

    std::vector<Bone> m_bones;
    Ref<Transform> m_root;
    std::array<Ref<Transform>, 2> m_hands;
    Ref<Transform> m_head;
};

} // namespace Zorvik
