#pragma once

#include "characters/jobs/RegistryNodes.h"

namespace Zorvik {

/// A ripe patch of a field.
class GetFieldTaskNode final : public TaskPickerNode {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetFieldTask(worker);
    }
};

/// A counter with room for a good that the helper carries.
class GetSpecificSellingPointTaskNode final : public AboutGood<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetSpecificSellingPointTask(worker, Good());
    }
};

/// The same, if the counter holds fewer than so many.
class GetSpecificLowSellingPointTaskNode final : public AboutGood<TaskPickerNode> {
public:
    void Describe(Fields& fields) override {
        AboutGood::Describe(fields);
        fields("m_maxAcceptedAmount", m_maxAcceptedAmount);
    }

protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetSpecificLowSellingPointTask(worker, Good(), m_maxAcceptedAmount.Value());
    }

private:
    DataInt m_maxAcceptedAmount{this, 3};
};

/// The input of a converter that takes the good.
class GetInputTaskForCurrencyNode final : public AboutInput<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetInputTaskForCurrency(worker, Good(), Pattern());
    }
};

/// The same, if the converter has too little of it for one batch.
class GetInputTaskForCurrencyUnderThresholdNode final : public AboutInput<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetInputTaskForCurrencyUnderThreshold(worker, Good(), Pattern());
    }
};

/// The output of a converter that takes the good as an input.
class GetOutputTaskNode final : public AboutGood<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetOutputTaskForCurrency(worker, Good());
    }
};

/// The feeder of a paddock that takes the good.
class GetPaddockInputTaskForCurrencyNode final : public AboutGood<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetInputPaddockTaskForCurrency(worker, Good());
    }
};

/// The same, if it holds less than one meal.
class GetPaddockInputTaskForCurrencyUnderThresholdNode final : public AboutGood<TaskPickerNode> {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetInputPaddockTaskForCurrencyUnderThreshold(worker, Good());
    }
};

/// Where the dock takes fish.
class GetDockInputTaskNode final : public TaskPickerNode {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetDockInputTask(worker);
    }
};

/// The same, if it has too few for one voyage.
class GetDockInputTaskUnderThresholdNode final : public TaskPickerNode {
protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override {
        return registry.GetDockInputTaskUnderThreshold(worker);
    }
};

} // namespace Zorvik
