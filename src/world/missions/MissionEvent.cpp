/*
 * Passes a happening on to the missions and currency needs that subscribed to it. Invoke wraps the
 * context, asks each subscriber's predicate about it, and hands the amount to those that match.
 * Controllers and needs sit in two separate maps, and the needs are served only by currency
 * events. Their update runs as a routine on the mission manager, which must therefore exist when a
 * need matches.
 */
#include "world/missions/MissionEvent.h"

#include "world/missions/MissionManager.h"

namespace Zorvik {

// Subscribing a controller again replaces its predicate, so one event cannot count twice for it.
MissionEvent& MissionEvent::Subscribe(const Ref<IMissionListener>& controller, Predicate predicate) {
    funcDictionary[controller] = std::move(predicate);
    return *this;
}

void MissionEvent::UnSubscribe(const Ref<IMissionListener>& controller) {
    funcDictionary.Remove(controller);
    UnSubscribeToCurrencyNeed(controller);
}

MissionEvent& MissionEvent::SubscribeToCurrencyNeed(const Ref<ICurrencyNeed>& need, NeedPredicate predicate) {
    currencyNeedFuncDictionary[need] = std::move(predicate);
    return *this;
}

void MissionEvent::UnSubscribeToCurrencyNeed(const Ref<IMissionListener>& controller) {
    // Gathered first and removed afterwards, because removing entries would disturb the loop over
    // the same map. Needs that no longer exist are swept out along the way.
    std::vector<Ref<ICurrencyNeed>> dropped;
    for (const auto& [need, predicate] : currencyNeedFuncDictionary) {
        if (!need || need->Listener() == controller)
            dropped.push_back(need);
    }
    for (const Ref<ICurrencyNeed>& need : dropped)
        currencyNeedFuncDictionary.Remove(need);
}

void MissionEvent::Invoke(const Context& context) {
    GenericContext wrapped;
    wrapped.SetContext(context, contextType);
    // A CurrencyContext with amount 5 gives 5, while a StructureContext at level 3 gives 1, since
    // a level is not a quantity.
    const uint64_t amount = context.GetContextAmount();

    // By position, because what a controller does with its progress may change the subscriptions.
    for (size_t i = 0; i < funcDictionary.size(); ++i) {
        const auto& [controller, predicate] = *std::next(funcDictionary.begin(), ptrdiff_t(i));
        if (controller && predicate(wrapped))
            controller->UpdateEventCount(amount);
    }
    if (contextType != ContextType::Currency)
        return;
    for (const auto& [need, predicate] : currencyNeedFuncDictionary) {
        const CurrencyNeedMatch match = need ? predicate(wrapped) : CurrencyNeedMatch();
        if (match.matches)
            MissionManager::Instance()->StartRoutine(UpdateAmountNeededAtEndOfFrame(need, amount, match.add));
    }
}

// Takes its arguments by value because the routine outlives the call to Invoke that started it.
Routine MissionEvent::UpdateAmountNeededAtEndOfFrame(Ref<ICurrencyNeed> need, uint64_t amount, bool add) {
    co_await EndOfFrame();
    // Checked again after the wait, since the need, its controller or the mission may have gone by
    // the end of the frame.
    if (need && need->Listener() && need->Listener()->HasMissionEvent())
        need->UpdateAmountNeeded(amount, add);
}

void MissionEvent::Reset() {
    funcDictionary.clear();
    currencyNeedFuncDictionary.clear();
}

} // namespace Zorvik
