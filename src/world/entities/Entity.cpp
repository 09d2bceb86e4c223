/*
 * Exposes the layer field and passes the entity to onDestroy's listeners.
 */
#include "world/entities/Entity.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void Entity::Describe(Fields& fields) {
    fields("layer", layer);
}

void Entity::OnDestroy() {
    onDestroy(*this);
}

} // namespace Zorvik
