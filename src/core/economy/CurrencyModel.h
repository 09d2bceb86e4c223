#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

class Visual;

/// One item of a currency as it is seen in the world: a model, plain or skinned, or a flat picture.
class CurrencyModel : public Component {
public:
    enum class CurrencyModelDimensions { ThreeDimensional, TwoDimensional };

    void Describe(Fields& fields) override;

    /// Shows one form and hides the other.
    virtual void SetDimensionalMode(CurrencyModelDimensions dimension);
    /// Lets an item take after the animal that it came from.
    virtual void SetupCurrencyModelShowed(const Ref<Visual>&) {}

    /// The renderer of the current form; absent if it is not a `T`.
    template <class T>
    Ref<T> GetRenderer() const {
        return (m_dimension == CurrencyModelDimensions::TwoDimensional ? m_modelSpriteRenderer : SolidForm()).As<T>();
    }
    /// The metres that it takes on a carried stack.
    float EntityStackHeight() const { return m_entityStackHeight; }

    bool isSkinnedMesh = false;

protected:
    /// An override calls its base first.
    void OnCreate() override { SetDimensionalMode(m_dimension); }

    Ref<Renderer> m_meshRenderer;
    Ref<Renderer> m_skinnedMeshRenderer;
    Ref<Renderer> m_modelSpriteRenderer;

private:
    const Ref<Renderer>& SolidForm() const {
        return isSkinnedMesh && m_skinnedMeshRenderer ? m_skinnedMeshRenderer : m_meshRenderer;
    }

    CurrencyModelDimensions m_dimension = CurrencyModelDimensions::ThreeDimensional;
    float m_entityStackHeight = 0.5f;
};

/// One carried or displayed item. It is handed on from holder to holder, and the last one destroys its model.
struct CurrencyInstance {
    CurrencyInstance() = default;
    CurrencyInstance(CurrencyType type, Ref<CurrencyModel> model) : currencyType(type), currencyModel(model) {}

    bool operator==(const CurrencyInstance&) const = default;

    CurrencyType currencyType = CurrencyType::Unknown;
    Ref<CurrencyModel> currencyModel;
};

} // namespace Zorvik
