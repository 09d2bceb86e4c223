/*
 * Owns the running flights and advances them each frame once OnLoad has run. It also answers two
 * GameDatas events, which ask whether a paying flight is under way or have such flights land at
 * once. Callbacks can change the list during a loop, so the loops hold shared pointers of their
 * own.
 */
#include "world/exchange/ObjectExchangeManager.h"

#include "core/save/GameDatas.h"
#include "engine/time/Time.h"

namespace Zorvik {

void ObjectExchangeManager::OnLoad() {
    m_isInit = true;
    GameDatas::onLandGainsInFlight.Add(this, &ObjectExchangeManager::LandFlightsThatPay);
    GameDatas::onFindGainsInFlight.Add(this, &ObjectExchangeManager::FindFlightsThatPay);
    m_loadingElement->EndLoading(true);
}

bool ObjectExchangeManager::IsExchangePlayingOnObject(const Ref<SceneObject>& object) const {
    return std::ranges::any_of(allExchangeList, [&](const auto& flight) { return flight->objectExchanged == object; });
}

void ObjectExchangeManager::ClearAllExchange() {
    allExchangeList.clear();
    m_wasCleared = true;
}

void ObjectExchangeManager::LandFlightsThatPay() {
    // A copy: a landing may send something else flying.
    for (const std::shared_ptr<Exchange>& flight : std::vector(allExchangeList)) {
        if (!flight->paysOnArrival())
            continue;
        // Taken out before it lands, so that its callback no longer finds it in the list.
        std::erase(allExchangeList, flight);
        m_wasCleared = true;
        flight->Land();
    }
}

void ObjectExchangeManager::FindFlightsThatPay(bool& isAnyInFlight) const {
    // Only ever sets the flag to true, so a yes from another listener stays.
    if (std::ranges::any_of(allExchangeList, [](const auto& flight) { return flight->paysOnArrival(); }))
        isAnyInFlight = true;
}

void ObjectExchangeManager::OnUpdate() {
    if (!m_isInit)
        return;
    m_wasCleared = false;
    // Going backwards, an erased entry shifts only flights already advanced, and one added by a
    // callback waits for the next frame.
    for (int i = int(allExchangeList.size()) - 1; i >= 0; --i) {
        const std::shared_ptr<Exchange> flight = allExchangeList[i];
        const bool goesOn = flight->Advance(Time::Delta());
        if (m_wasCleared)
            return;
        if (!goesOn)
            allExchangeList.erase(allExchangeList.begin() + i);
    }
}

} // namespace Zorvik
