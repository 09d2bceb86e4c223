#pragma once

#include "core/economy/CurrencyModel.h"
#include "core/save/SerializableDictionary.h"
#include "world/visuals/Visual.h"

namespace Zorvik {

/// A carried bird, which keeps the plumage that it was caught in.
class BirdCurrencyModel : public CurrencyModel {
public:
    /// Whether an animal's look has the plumage on show.
    virtual bool Resembles(const Ref<Visual>& look) const = 0;
};

/// The part that depends on a bird's enumeration of plumages. Until one is chosen, all its meshes are switched
/// together.
template <class Plumage>
class PlumageCurrencyModel : public BirdCurrencyModel {
public:
    void SetDimensionalMode(CurrencyModelDimensions dimension) override;

    SerializableDictionary<Plumage, Ref<Renderer>> skinMeshes;

protected:
    using Parts = SerializableDictionary<Plumage, Ref<SceneObject>>;

    void ShowPlumage(const Parts& parts, Plumage plumage);
};

/// A carried hen, brown or grey.
class ChickenCurrencyModel final : public PlumageCurrencyModel<ChickenType> {
public:
    void Describe(Fields& fields) override;
    void SetupCurrencyModelShowed(const Ref<Visual>& visual) override;
    bool Resembles(const Ref<Visual>& look) const override;
    ChickenType GetChickenTypeShowed() const { return m_chickenTypeShowed; }

    Parts chickensDic;

private:
    ChickenType m_chickenTypeShowed = ChickenType::BROWN;
};

/// A carried duck, white or brown.
class DuckCurrencyModel final : public PlumageCurrencyModel<DuckType> {
public:
    void Describe(Fields& fields) override;
    void SetupCurrencyModelShowed(const Ref<Visual>& visual) override;
    bool Resembles(const Ref<Visual>& look) const override;
    DuckType GetDuckTypeShowed() const { return m_duckTypeShowed; }

    Parts duckDic;

private:
    DuckType m_duckTypeShowed = DuckType::WHITE;
};

} // namespace Zorvik
