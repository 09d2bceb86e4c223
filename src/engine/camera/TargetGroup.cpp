/*
 * Places its object at the weighted mean of its members' positions and measures the radius around
 * them. Gather does both, on each late update and whenever a camera asks for its framing.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

void TargetGroup::Member::Describe(Fields& fields) {
    fields.Required("target", target);
    fields("weight", weight);
    fields("radius", radius);
}

void TargetGroup::Describe(Fields& fields) {
    fields("members", m_members);
}

void TargetGroup::AddMember(const Ref<Transform>& target, float weight, float radius) {
    m_members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(const Ref<Transform>& target) {
    const auto found = std::ranges::find(m_members, target, &Member::target);
    if (found != m_members.end())
        m_members.erase(found);
}

float TargetGroup::Gather() {
    // Members whose target is gone are dropped first, since the loops below dereference each
    // target.
    std::erase_if(m_members, [](const Member& member) { return !member.target; });
    Vec3 sum;
    float totalWeight = 0;
    for (const Member& member : m_members) {
        sum += member.target->Position() * member.weight;
        totalWeight += member.weight;
    }
    if (totalWeight <= 0)
        return 0;

    const Vec3 center = sum / totalWeight;
    GetTransform().SetPosition(center);
    float radius = 0;
    for (const Member& member : m_members) {
        // Weights 1 and 3 at x = 0 and 4 centre on 3; with member radii of 1 the result is max(3 +
        // 1, 1 + 1) = 4.
        if (member.weight > 0)
            radius = std::max(radius, glm::distance(center, member.target->Position()) + member.radius);
    }
    return radius;
}

} // namespace Zorvik
