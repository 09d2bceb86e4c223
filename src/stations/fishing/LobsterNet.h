#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class CurrencyDisplayHandler;
class Entity;
class MoveFadeRTV;
class RequirementBubble;
class SoundInfo;

/// Turns bait into lobsters, one at a time, until it is out of bait or full. Only new bait starts it again.
class LobsterNet : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupUI(int maxAmountOfGatheredLobsters);
    /// Seeds beyond the maximum are lost.
    void FillNetSeeds(int maxAmountOfSeeds, int currentAmountOfSeeds, int seedsConsumedPerLobsterCatch,
                      float timeBeetweenCatch);
    /// Does nothing if the net is empty or the stack is full.
    void PickupOneLobsterInNet(Entity& entityPickingUpLobsters);
    /// As many as the stack takes.
    void PickupAllLobstersInNet(Entity& entityPickingUpLobsters);

    bool HasMaxSeedsAmount() const {
        return m_maxAvailableSeedsAmount > 0 && m_availableSeedsAmount >= m_maxAvailableSeedsAmount;
    }
    int AvailableSeedAmount() const { return m_availableSeedsAmount; }
    int AvailableLobsters() const { return m_currentAmountOfGatheredLobsters; }

protected:
    void OnStart() override;

private:
    bool HasBait() const { return m_availableSeedsAmount >= m_seedsConsumedPerLobsterCatch; }
    Routine Catch();
    void AddLobster();
    void ShowCount() const;
    /// The net may have fewer models than it holds lobsters.
    void ShowLobsterModel(size_t index, bool isShown) const;

    Ref<Transform> m_modelHolderTRS;
    Ref<RequirementBubble> m_requirementBubble;
    Ref<MoveFadeRTV> m_currencyCounterBubbleRTV;
    Ref<CurrencyDisplayHandler> m_currencyCounter;
    /// Authored at scale 0.
    std::vector<Ref<Transform>> m_fakeLobsterInNetTRS;
    Ref<SoundInfo> m_catchSound;

    int m_maxAmountOfGatheredLobsters = 0;
    int m_currentAmountOfGatheredLobsters = 0;
    float m_timeBeetweenTwoCatch = 1;
    int m_maxAvailableSeedsAmount = 0;
    int m_availableSeedsAmount = 0;
    int m_seedsConsumedPerLobsterCatch = 1;
    RoutineHandle m_catchRoutine;
};

} // namespace Zorvik
