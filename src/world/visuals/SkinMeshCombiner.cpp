/*
 * Collects the worn parts into m_merged, which lasts from one bake to the next, and has the
 * combiner build one mesh from them. Each bake first drops parts that are gone or listed for
 * removal, then adds those on active objects.
 */
#include "world/visuals/SkinMeshCombiner.h"

#include "engine/content/Fields.h"
#include "engine/render/ModelRenderer.h"

namespace Zorvik {

void SkinMeshCombiner::Describe(Fields& fields) {
    fields("m_meshCombiner", m_meshCombiner);
    fields("m_skinMeshesList", m_skinMeshesList);
    fields("m_removeRendererArray", m_removeRendererArray);
}

void SkinMeshCombiner::BakeCurrentSkin() {
    if (!m_meshCombiner)
        return;
    std::erase_if(m_merged, [this](const Ref<ModelRenderer>& part) {
        return !part || Contains(m_removeRendererArray, &part->GetObject());
    });

    std::vector<Ref<SceneObject>> worn;
    for (const Ref<SceneObject>& object : m_skinMeshesList) {
        if (!object || !object->IsActive())
            continue;
        worn.push_back(object);
        const Ref<ModelRenderer> part = object->GetComponent<ModelRenderer>();
        if (part && !Contains(m_merged, part)) {
            part->SetEnabled(false);
            m_merged.push_back(part);
        }
    }
    // The list still holds parts of earlier bakes, whose objects are switched off by now, so they
    // stay in the mesh.
    m_meshCombiner->Combine(m_merged);
    DisableMergedSkin(worn);
}

void SkinMeshCombiner::DisableMergedSkin(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(false);
}

} // namespace Zorvik
