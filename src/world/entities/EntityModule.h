#pragma once

#include "world/entities/Entity.h"

namespace Zorvik {

/// A part of an actor. It finds its entity when its template is loaded or copied, active or not.
class EntityPart : public Component {
public:
    const Ref<Entity>& linkedEntity() const { return m_linkedEntity; }
    /// Links to the entity on this object or the nearest above it; with none, adds one here.
    void FetchEntity();
    /// Takes its place in the linked entity again.
    void ForceAttachModuleToCurrentEntity();

protected:
    /// An override calls its base.
    void OnLink() override { FetchEntity(); }

private:
    virtual void Attach() = 0;

    Ref<Entity> m_linkedEntity;
};

/// The base of what an actor does: moving, carrying, holding tools.
class EntityModule : public EntityPart {
protected:
    /// Stores the module in its entity: `linkedEntity()->AttachModule(this)`.
    virtual void AttachModule() = 0;

private:
    void Attach() final { AttachModule(); }
};

/// The base of what an actor has: an inventory, a sensor, a part in interactions.
class EntityComponent : public EntityPart {
protected:
    /// Stores the component in its entity: `linkedEntity()->AttachModule(this)`.
    virtual void AttachComponent() = 0;

private:
    void Attach() final { AttachComponent(); }
};

} // namespace Zorvik
