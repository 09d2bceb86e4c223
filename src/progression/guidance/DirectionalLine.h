#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// A line on the ground from the source to the target, and a marker where it ends.
class DirectionalLine : public Component {
public:
    void Describe(Fields& fields) override;

    /// A part that is not used stays as it is until the target is cleared.
    void SetTarget(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine, bool useSelector);
    void Hide() { m_target = nullptr; }

    /// The scale at which the marker promises no more than the place works: the farmer, here the source, standing
    /// anywhere within its outer edge meets the trigger of a zone at the target. 1 where no zone is at the target.
    float SelectorScaleAt(Vec3 end) const;
    float SelectorReach() const { return m_selectorReach; }
    float LeastSelectorReach() const { return m_leastSelectorReach; }

private:
    void OnLateUpdate() override;

    /// One metre long, along +z.
    Ref<Transform> m_line;
    /// A ring, whose scale the line sets: it pulses within a child of its own.
    Ref<Transform> m_endSelector;
    /// Metres from its middle to the outer edge of the ring at scale 1, at the widest of its pulse.
    float m_selectorReach = 1.54f;
    /// It shrinks to fit no further than this, so that the farmer never hides it.
    float m_leastSelectorReach = 0.6f;
    Ref<Transform> m_target;
    Ref<Transform> m_source;
    bool m_useSelector = false;
    bool m_useLine = false;
    /// Where the marker was last fitted, and to what.
    std::optional<Vec3> m_fittedAt;
    Ref<Transform> m_fittedTarget;
};

} // namespace Zorvik
