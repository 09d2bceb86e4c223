/*
 * Links a part to its entity first and attaches it second, because attaching goes through the
 * stored link.
 */
#include "world/entities/EntityModule.h"

namespace Zorvik {

void EntityPart::FetchEntity() {
    m_linkedEntity = GetComponentInParent<Entity>(Inactive::Include);
    if (!m_linkedEntity)
        m_linkedEntity = GetObject().AddComponent<Entity>();
    Attach();
}

void EntityPart::ForceAttachModuleToCurrentEntity() {
    if (m_linkedEntity)
        Attach();
}

} // namespace Zorvik
