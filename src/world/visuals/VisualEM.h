#pragma once

#include "world/entities/EntityModule.h"
#include "world/visuals/Visual.h"

namespace Zorvik {

/// Gives an actor one of several models, picked at random when it is created.
class VisualEM : public EntityModule {
public:
    void Describe(Fields& fields) override;

    void InstantiateNewVisual(const Ref<Visual>& original);
    /// The same, in place of the current model.
    void ForceNewVisual(const Ref<Visual>& original);

    const Ref<Visual>& CurrentVisual() const { return m_currentVisual; }
    const std::vector<Ref<Visual>>& PossibleVisuals() const { return m_possibleVisuals; }
    /// The parent of the model.
    Ref<Transform> visualHolderTransform() const;

    Event<> onNewVisualSet;

protected:
    void AttachModule() override;
    void OnCreate() override;

private:
    std::vector<Ref<Visual>> m_possibleVisuals;
    Ref<Transform> m_visualHolderTransform;
    Ref<Visual> m_currentVisual;
};

/// Also tells the animal's other modules of each new model.
class AnimalVisualEM : public VisualEM {
protected:
    void OnCreate() override;

private:
    void RefreshReferences() const;
};

} // namespace Zorvik
