#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/scene/Component.h"
#include "world/missions/Context.h"
#include "world/missions/VerbType.h"

namespace Zorvik {

/// A place that missions can point at. Its verb and its kind of context must not change while it is registered.
class MissionTarget : public Component {
public:
    enum class InitializationMethod { WhileEnabled, WholeLife };

    /// Makes a target on a new object under `parent`. The object is inactive: switch it on to register the target.
    static MissionTarget& CreateInactive(std::string name, Transform& parent, Vec3 offset, VerbType verb,
                                         const GenericContext& context);

    void Describe(Fields& fields) override;

    /// Registers now, if it is not registered.
    void ForceTargetInitialization();
    /// Unregisters now, if it is registered.
    void ForceRemoveTarget();
    /// For a place whose need changes with what goes on there: a field that lies bare wants seed first.
    void SetCurrencyNeed(SharedCosts need);

    InitializationMethod CurrentInitializationMethod() const { return m_initializationMethod; }
    void SetCurrentInitializationMethod(InitializationMethod method) { m_initializationMethod = method; }

    static inline StaticEvent<MissionTarget&> onAnyTargetEnable;
    /// At the end of the frame in which it was disabled, or as it is destroyed.
    Event<MissionTarget&> onTargetDisable;
    /// Its need was replaced.
    Event<MissionTarget&> onCurrencyNeedChanged;
    VerbType verbType = VerbType::Get;
    GenericContext context;
    /// What the player must have to act here; may be null.
    SharedCosts currencyNeed;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Routine RemoveAtEndOfFrame(Ref<MissionTarget> target);

    InitializationMethod m_initializationMethod = InitializationMethod::WhileEnabled;
};

} // namespace Zorvik
