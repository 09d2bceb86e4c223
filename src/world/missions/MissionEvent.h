#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Static.h"
#include "engine/time/Routine.h"
#include "world/missions/Context.h"

#include <functional>

namespace Zorvik {

/// What an event needs of the controller of a running mission. Implement it on an Object.
class IMissionListener {
public:
    /// A matching event has happened, worth that much progress.
    virtual void UpdateEventCount(uint64_t amount) = 0;
    /// Whether a mission is in progress.
    virtual bool HasMissionEvent() const = 0;

protected:
    ~IMissionListener() = default;
};

/// What an event needs of a currency that the player must gather for a mission. Implement it on an Object.
class ICurrencyNeed {
public:
    virtual Ref<IMissionListener> Listener() const = 0;
    virtual void UpdateAmountNeeded(uint64_t amount, bool add) = 0;

protected:
    ~ICurrencyNeed() = default;
};

/// Whether an event concerns a need, and whether it adds to what the player has or takes from it.
struct CurrencyNeedMatch {
    bool matches = false;
    bool add = false;
};

/// A kind of happening that missions can count: `onStructureBought.Invoke(StructureContext(key, level))`.
/// Each is a static member of the class that raises it, and loses its subscribers when the run ends.
class MissionEvent final : StaticHolder {
public:
    using Predicate = std::function<bool(const GenericContext&)>;
    using NeedPredicate = std::function<CurrencyNeedMatch(const GenericContext&)>;

    explicit MissionEvent(ContextType type) : contextType(type) {}

    /// A predicate is only asked while its controller or need lives.
    MissionEvent& Subscribe(const Ref<IMissionListener>& controller, Predicate predicate);
    /// Also drops the controller's needs from this event.
    void UnSubscribe(const Ref<IMissionListener>& controller);
    MissionEvent& SubscribeToCurrencyNeed(const Ref<ICurrencyNeed>& need, NeedPredicate predicate);
    void UnSubscribeToCurrencyNeed(const Ref<IMissionListener>& controller);

    /// Matching missions advance at once, matching needs at the end of the frame.
    void Invoke(const Context& context);

    const ContextType contextType;

private:
    void Reset() override;
    static Routine UpdateAmountNeededAtEndOfFrame(Ref<ICurrencyNeed> need, uint64_t amount, bool add);

    OrderedMap<Ref<IMissionListener>, Predicate> funcDictionary;
    OrderedMap<Ref<ICurrencyNeed>, NeedPredicate> currencyNeedFuncDictionary;
};

} // namespace Zorvik
