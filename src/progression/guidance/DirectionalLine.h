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

private:
    void OnLateUpdate() override;

    /// One metre long, along +z.
    Ref<Transform> m_line;
    Ref<Transform> m_endSelector;
    Ref<Transform> m_target;
    Ref<Transform> m_source;
    bool m_useSelector = false;
    bool m_useLine = false;
};

} // namespace Zorvik
