#include "progression/guidance/DirectionalLine.h"

#include "engine/Essentials.h"

namespace Zorvik {

void DirectionalLine::Describe(Fields& fields) {
    fields.Required("m_line", m_line);
    fields.Required("m_endSelector", m_endSelector);
}

void DirectionalLine::SetTarget(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                                bool useSelector) {
    m_target = target;
    m_source = source;
    m_useLine = useLine;
    m_useSelector = useSelector;
}

void DirectionalLine::OnLateUpdate() {
    if (!m_target || (m_useLine && !m_source)) {
        m_line->SetObjectActive(false);
        m_endSelector->SetObjectActive(false);
        return;
    }
    const Vec3 end = m_target->Position();
    if (m_useSelector) {
        m_endSelector->SetObjectActive(true);
        m_endSelector->SetPosition(end);
    }
    if (m_useLine) {
        m_line->SetObjectActive(true);
        m_line->SetPosition(m_source->Position());
        m_line->LookAt(end);
        m_line->SetLocalScale({1, 1, glm::distance(m_source->Position(), end)});
    }
}

} // namespace Zorvik
