#pragma once

#include "characters/trees/Node.h"
#include "core/utility/ObjectsExtensions.h"

namespace Zorvik {

/// Stores the character's own transform.
class FetchTransformNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields.Required("m_storeTo", m_storeTo); }

protected:
    State OnUpdate() override;

private:
    DataVariable m_storeTo{this, ""};
};

/// Stores the character's own entity, by default where the other nodes look for it. Fails if there is none.
class FetchEntityNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields("m_storeTo", m_storeTo); }

protected:
    State OnUpdate() override;

private:
    DataVariable m_storeTo{this, EntityNode::kEntityKey};
};

/// Stores the closest entity that the character's sensor notices.
class GetClosestEntityNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;
    std::string_view GetNodeDescription() const override;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    DataVariable m_storeClosestEntityTo{this, ""};
    Ref<Entity> m_detectedEntity;
};

/// Tests an entity's roles.
class EntityHasLayerNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    EntityLayer m_layerToCheck = EntityLayer::Nothing;
    CheckFlagMethod m_validationMethod = CheckFlagMethod::HasAll;
};

/// Stores where a helper appeared when it was hired. Fails for anybody else.
class StoreWorkerSpawnPosNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataVariable m_storeTo{this, ""};
};

} // namespace Zorvik
