#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/sheets/ContentSync.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ChainLink;
class CurrenciesUnlockerInteractable;
class Spreadsheet;

/// A side chain that opens with the step above it. The unlockers under it come on sale one after another.
class SubProgressionBranch : public Component {
public:
    /// What follows the "_" of its name; without that, its place among the side chains of its step.
    int branchIndex = 0;
};

/// One step of a world's main chain.
class MainProgressionBranch : public Component {
public:
    /// Takes its index from its name, or else the one given, then numbers and names the side chains below it.
    void Number(int nextIndex);

    int branchIndex = 0;
};

/// The root of a world's chain of purchases. `authoring sync` has it number the unlockers below and list them; the
/// game only asks it how many there are.
class ProgressionManager : public Component, public IAuthoringSync {
public:
    struct UnlockerConfigValue {
        void Describe(Fields& fields);
        /// Like "500M 20W ".
        std::string PreviewFoldout() const;

        SharedCosts currencyCosts = std::make_shared<CurrencyTable>();
        float renovationTime = 0;
        bool isElectric = false;
        /// Whether the unlocker has anything for the two above to apply to.
        bool showRenovation = false;
        bool showElectricity = false;
    };

    /// One purchase of the balancing list.
    struct CurrenciesUnlockerConfig {
        void Describe(Fields& fields);
        void Show();

        Callback<const std::string&, bool> onPreview;
        std::string progressionIndex;
        /// One of ChainLink's three.
        std::string type;
        std::string name;
        UnlockerConfigValue value;
        bool m_preview = false;
    };

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    void OnAuthoringSync() override { ResetBalancingList(); }

    /// What the world's completion is measured against. Tool levels do not count.
    int GetTotalAmountOfUnlockerCountedInProgression() const;
    /// Numbers and names the unlockers, and lists those that are for sale.
    void ResetBalancingList();
    /// Writes the list back into the unlockers.
    void ApplyChanges();
    /// The pay zone with that progression name; absent if there is none.
    Ref<CurrenciesUnlockerInteractable> FocusOnKey(const std::string& key, bool show) const;

    /// In the order of their indices.
    std::vector<CurrenciesUnlockerConfig> moneyUnlockableConfigs;

protected:
    void OnLink() override;
    void OnCreate() override;

private:
    std::vector<Ref<ChainLink>> Links() const;
    Ref<ChainLink> FindLink(std::string_view type, std::string_view name) const;
    void Enlist(const Ref<ChainLink>& link);
    /// Brings the saved level of each key of this world within the levels that it sells.
    void KeepSavedLevelsOnSale() const;

    int m_mapIndex = 0;
    /// For the unlockers that name no sheet of their own.
    Ref<Spreadsheet> m_spreadsheet;
    bool m_setup = false;
};

} // namespace Zorvik
