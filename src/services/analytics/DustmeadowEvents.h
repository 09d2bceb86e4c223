#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/OrderedMap.h"
#include "services/analytics/AnalyticsEvent.h"

#include <string>

namespace Zorvik {

/// The events of this game's own.
class DustmeadowEvents : public AnalyticsEvent {
public:
    /// Sends nothing for the world that was entered last, even after a restart.
    static void EnterWorld(const std::string& worldName, int worldIndex);
    /// Takes the name of a good, and reports "OysterCurrency" as "Oyster".
    static void CatchAnimal(std::string animalType);
    static void IncubatorSpawnedAnimal(const std::string& animalType);
    static void WaterWheelBoostActivation();
    static void WaterWheelProduction(const OrderedMap<CurrencyType, int>& production);
    /// For leaving a world early: reports what is left of its main quest as done, so that the next world's steps follow
    /// on. It takes the titles of the quest's missions and the tutorial step of the first.
    static void SkipMissions(std::span<const std::string> missionTitles, int indexOffset);
};

} // namespace Zorvik
