#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/content/Asset.h"

namespace Zorvik {

class ProgressionManager;

/// A world as the world map knows it.
class MapConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Playable, and paid for.
    bool WorldIsUnlocked() const;

    /// Of its unlock record.
    std::string saveKey = "m_000";
    CurrencyType worldCurrency = CurrencyType::Unknown;
    bool isPlayable = true;
    /// Where the mask over the island's picture stands with nothing paid (x) and with all paid (y).
    Vec2 maskAnchorMinYLowHighPos;
    CurrencyTable unlockCostDictionary;
    Ref<ProgressionManager> progressionManager;
};

} // namespace Zorvik
