/*
 * Loads the renderers of a currency's item and switches between its solid form and its flat
 * picture.
 */
#include "core/economy/CurrencyModel.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void CurrencyModel::Describe(Fields& fields) {
    fields("m_dimension", m_dimension);
    fields("isSkinnedMesh", isSkinnedMesh);
    fields("m_meshRenderer", m_meshRenderer);
    fields("m_skinnedMeshRenderer", m_skinnedMeshRenderer);
    fields("m_modelSpriteRenderer", m_modelSpriteRenderer);
    fields("m_entityStackHeight", m_entityStackHeight);
}

void CurrencyModel::SetDimensionalMode(CurrencyModelDimensions dimension) {
    m_dimension = dimension;
    const bool isFlat = dimension == CurrencyModelDimensions::TwoDimensional;
    // Either form may lack a renderer, so each is tested by itself. The mode is stored above even
    // then, and GetRenderer goes by it.
    if (SolidForm())
        SolidForm()->SetEnabled(!isFlat);
    if (m_modelSpriteRenderer)
        m_modelSpriteRenderer->SetEnabled(isFlat);
}

} // namespace Zorvik
