#include "world/exchange/ObjectExchangeManager.h"

#include "engine/time/Time.h"

namespace Zorvik {

void ObjectExchangeManager::OnLoad() {
    m_isInit = true;
    m_loadingElement->EndLoading(true);
}

bool ObjectExchangeManager::IsExchangePlayingOnObject(const Ref<SceneObject>& object) const {
    return std::ranges::any_of(allExchangeList, [&](const auto& flight) { return flight->objectExchanged == object; });
}

void ObjectExchangeManager::ClearAllExchange() {
    allExchangeList.clear();
    m_wasCleared = true;
}

void ObjectExchangeManager::OnUpdate() {
    if (!m_isInit)
        return;
    m_wasCleared = false;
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
