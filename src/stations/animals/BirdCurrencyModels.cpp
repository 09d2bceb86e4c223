/*
 * Gives a carried bird the plumage of the visual it is set up from, and can then tell whether
 * another look matches. Each setup remembers the type for Resembles and passes it to the shared
 * ShowPlumage, which also picks the mesh whose presence SetDimensionalMode tests.
 */
#include "stations/animals/BirdCurrencyModels.h"

#include "engine/content/Fields.h"

namespace Zorvik {

template <class Plumage>
void PlumageCurrencyModel<Plumage>::SetDimensionalMode(CurrencyModelDimensions dimension) {
    CurrencyModel::SetDimensionalMode(dimension);
    // Once ShowPlumage has picked a mesh the loop is skipped, as it would switch the meshes of the
    // other plumages too.
    if (!isSkinnedMesh || m_skinnedMeshRenderer)
        return;
    for (const auto& [plumage, mesh] : skinMeshes)
        mesh->SetEnabled(dimension == CurrencyModelDimensions::ThreeDimensional);
}

template <class Plumage>
void PlumageCurrencyModel<Plumage>::ShowPlumage(const Parts& parts, Plumage plumage) {
    for (const auto& [key, part] : parts)
        part->SetActive(key == plumage);
    m_skinnedMeshRenderer = skinMeshes.At(plumage);
}

// The template bodies are in this source file, so a further plumage type needs its own line here
// to link.
template class PlumageCurrencyModel<ChickenType>;
template class PlumageCurrencyModel<DuckType>;

void ChickenCurrencyModel::Describe(Fields& fields) {
    CurrencyModel::Describe(fields);
    fields.Required("chickensDic", chickensDic);
    fields.Required("skinMeshes", skinMeshes);
}

void ChickenCurrencyModel::SetupCurrencyModelShowed(const Ref<Visual>& visual) {
    // The visual has to be a ChickenVisual here, whereas Resembles answers false for another kind.
    m_chickenTypeShowed = visual.As<ChickenVisual>()->chickenType;
    ShowPlumage(chickensDic, m_chickenTypeShowed);
}

bool ChickenCurrencyModel::Resembles(const Ref<Visual>& look) const {
    const Ref<ChickenVisual> chicken = look.As<ChickenVisual>();
    return chicken && chicken->chickenType == m_chickenTypeShowed;
}

void DuckCurrencyModel::Describe(Fields& fields) {
    CurrencyModel::Describe(fields);
    fields.Required("duckDic", duckDic);
    fields.Required("skinMeshes", skinMeshes);
}

void DuckCurrencyModel::SetupCurrencyModelShowed(const Ref<Visual>& visual) {
    m_duckTypeShowed = visual.As<DuckVisual>()->duckType;
    ShowPlumage(duckDic, m_duckTypeShowed);
}

bool DuckCurrencyModel::Resembles(const Ref<Visual>& look) const {
    const Ref<DuckVisual> duck = look.As<DuckVisual>();
    return duck && duck->duckType == m_duckTypeShowed;
}

} // namespace Zorvik
