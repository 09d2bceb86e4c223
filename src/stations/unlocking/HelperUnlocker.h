#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "engine/scene/Component.h"
#include "stations/unlocking/ChainLink.h"

namespace Zorvik {

class AUpgradeAsset;
class WorkerEM;

/// A helper's place in the chain. It makes the helper's record in its first frame, offers the helper when the chain
/// reaches it, and brings the worker into the world once the upgrade popup has set the record to `Unlocked`.
class HelperUnlocker : public Component, public ChainLink {
public:
    void Describe(Fields& fields) override;

    std::string_view BalancingType() const override { return kHelper; }
    std::string BalancingName() const override;
    void OnSpreadsheetSync(const SmartDatas& data) override;

    const Ref<AUpgradeAsset>& helperUpgradeAsset() const { return m_helperUpgradeAsset; }
    void SetStateToLocked() const { linkedSavedInfos->SetState(UnlockableState::Locked); }

    /// A helper can be hired: now, or already when its world begins.
    static inline StaticEvent<> onHelperLocked;
    /// The saved record, from the first frame on.
    std::shared_ptr<UnlockableSavedInfos> linkedSavedInfos;

protected:
    void OnLink() override;
    void OnStart() override;

private:
    SharedCosts HirePrice(CurrencyType money) const;
    void OnStateChanged(UnlockableState state);
    void OnUnlocked(UnlockableState state);
    void UnlockHelper(bool firstUnlock);
    void Welcome(WorkerEM& worker);
    void UnlockNextStructure(const std::string& currentProgressionIndex, const std::string& currentUnlockKey);

    Ref<AUpgradeAsset> m_helperUpgradeAsset;
    bool m_helperAlreadyUnlocked = false;
};

} // namespace Zorvik
