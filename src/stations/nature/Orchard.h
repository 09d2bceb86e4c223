#pragma once

#include "core/economy/StructureInterfaces.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class NatureInteractable;

/// A group of trees that spring up when it is built.
class Orchard : public Component, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override;
    void BuildFromLoad() override;
    Ref<SceneObject> GetBuildTarget() override;

private:
    std::vector<Ref<NatureInteractable>> m_natureInteractables;
    Ref<Transform> m_buildTarget;
};

} // namespace Zorvik
