/*
 * Reads an actor's interaction settings and attaches the component as a module to the entity that
 * it is linked to.
 */
#include "world/interaction/ActorEM.h"

#include "engine/content/Fields.h"
#include "world/interaction/InteractionCircularFill.h"

namespace Zorvik {

void ActorEM::Describe(Fields& fields) {
    fields("interactionCircularFill", interactionCircularFill);
    fields("m_baseInteractionSpeed", m_baseInteractionSpeed);
}

void ActorEM::AttachComponent() {
    linkedEntity()->AttachModule(this);
}

} // namespace Zorvik
