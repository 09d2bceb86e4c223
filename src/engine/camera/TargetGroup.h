#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Keeps its object at the weighted centre of its members. A VirtualCamera that follows it backs off to see them all.
class TargetGroup : public Component {
public:
    struct Member {
        void Describe(Fields& fields);

        Ref<Transform> target;
        float weight = 1;
        float radius = 0;
    };

    void Describe(Fields& fields) override;

    void AddMember(const Ref<Transform>& target, float weight, float radius);
    /// Removes the first member with that target, if there is one.
    void RemoveMember(const Ref<Transform>& target);
    const std::vector<Member>& members() const { return m_members; }

    /// Moves to the centre, and returns the radius around it that holds every member. An empty group stays put.
    float Gather();

private:
    void OnLateUpdate() override { Gather(); }

    std::vector<Member> m_members;
};

} // namespace Zorvik
