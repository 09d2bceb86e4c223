#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ModelRenderer;

/// Merges the parts that a character is wearing into one mesh, to be drawn in one call.
class SkinMeshCombiner : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds the parts that are switched on to the merged mesh, and switches them off.
    void BakeCurrentSkin();
    static void DisableMergedSkin(const std::vector<Ref<SceneObject>>& objects);

private:
    Ref<ModelRenderer> m_meshCombiner;
    std::vector<Ref<SceneObject>> m_skinMeshesList;
    /// Parts that a bake takes out of the merged mesh.
    std::vector<Ref<SceneObject>> m_removeRendererArray;
    std::vector<Ref<ModelRenderer>> m_merged;
};

} // namespace Zorvik
