#pragma once

#include "characters/jobs/RegistryNodes.h"

namespace Zorvik {

/// Like every check for being full, it succeeds when there is no such station.
class CheckInputIsFullNode final : public AboutInput<StationCheckNode> {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckInputTaskIsFull(worker, Good(), Pattern());
    }
};

/// Whether a converter has too little of the good for one batch.
class CheckInputHasCurrencyUnderThreshold final : public AboutInput<StationCheckNode> {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckInputTaskHasCurrencyUnderThreshold(worker, Good(), Pattern());
    }
};

/// Whether a converter has less of the good than of each of its other inputs.
class IsCurrencySmallerAmountInInputNode final : public AboutInput<ActionNode> {
protected:
    State OnUpdate() override {
        return ResultOf(InteractableManager::Instance()->CheckIsCurrencySmallerAmountInInput(Good(), Pattern()));
    }
};

class CheckPaddockInputIsFullNode final : public AboutGood<StationCheckNode> {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckInputPaddockTaskIsFull(worker, Good());
    }
};

/// Whether a feeder holds less than one meal.
class CheckPaddockInputHasCurrencyUnderThresholdNode final : public AboutGood<StationCheckNode> {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckInputPaddockTaskHasCurrencyUnderThreshold(worker, Good());
    }
};

class CheckDockInputIsFullNode final : public StationCheckNode {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckDockInputIsFull(worker);
    }
};

/// Whether the dock has too few fish for one voyage.
class CheckDockInputHasCurrencyUnderThresholdNode final : public StationCheckNode {
protected:
    bool Ask(const InteractableManager& registry, Entity& worker) const override {
        return registry.CheckDockInputTaskUnderThreshold(worker);
    }
};

/// Whether some counter sells the good and has room for it.
class SellingPointIsAvailableNode final : public AboutGood<StationCheckNode> {
protected:
    bool Ask(const InteractableManager& registry, Entity&) const override {
        return registry.CheckIfSellingPointIsAvailable(Good());
    }
};

} // namespace Zorvik
