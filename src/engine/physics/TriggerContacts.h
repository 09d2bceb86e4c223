#pragma once

#include "engine/base/Object.h"

#include <utility>
#include <vector>

namespace Zorvik {

class Collider;
enum class TriggerPhase;
struct ColliderProxy;

/// Which visitor is in which trigger, and the calls that follow when that changes.
class TriggerContacts {
public:
    /// Notes a contact for this step. Only pairs in which a side has changed need be given.
    void Add(const ColliderProxy& trigger, const ColliderProxy& visitor);
    /// Completes this step's contacts with those in which neither side has changed.
    void KeepUnchanged();
    /// Sends exits, enters and stays. Game code may do anything to any collider meanwhile.
    void Send();

private:
    struct Contact {
        bool operator<(const Contact& other) const { return order < other.order; }
        /// The trigger has been on ever since, and the visitor still exists.
        bool IsRemembered() const;
        bool IsLive() const;
        void Send(TriggerPhase phase) const;

        std::pair<int, int> order;
        /// The proxies may be used for as long as these are not absent.
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        const ColliderProxy* triggerProxy;
        const ColliderProxy* visitorProxy;
        int triggerLifetime;
        bool isNew = false;
    };

    std::vector<Contact> m_previous;
    std::vector<Contact> m_current;
};

} // namespace Zorvik
