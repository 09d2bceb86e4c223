/*
 * Implements the parts of callbacks and events that do not depend on argument types. Arguments
 * travel as an untyped pointer from Raise through Call to the thunk, which knows their real types.
 * Changes to the list go through Edit, which never touches a list that a raise is walking.
 */
#include "engine/base/Event.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Zorvik {

void AnyCallback::Call(void* arguments) const {
    if (!*this)
        return;
    // The function may replace or destroy the callback that holds it.
    const AnyCallback self = *this;
    const void* stored = self.m_shared ? self.m_shared.get() : static_cast<const void*>(self.m_storage.data());
    Guarded(Owner(self.m_owner), [&] { self.m_thunk(self.m_owner.Resolve(), stored, arguments); });
}

bool AnyEvent::HasListeners() const {
    return m_subscribers && std::ranges::any_of(*m_subscribers, &AnyCallback::operator bool);
}

void AnyEvent::RemoveAll(Owner owner) {
    // Unowned callbacks carry a null id, so a null owner would otherwise remove all of them.
    if (m_subscribers && !owner.Id().IsNull())
        std::erase_if(Edit(), [&](const AnyCallback& callback) { return callback.m_owner == owner.Id(); });
}

void AnyEvent::Append(const AnyCallback& callback) {
    if (callback)
        Edit().push_back(callback);
}

void AnyEvent::RemoveLast(const AnyCallback& callback) {
    if (!m_subscribers)
        return;
    std::vector<AnyCallback>& subscribers = Edit();
    const auto found = std::find(subscribers.rbegin(), subscribers.rend(), callback);
    // A reverse iterator's base is one past its element, hence the step. Removing A from A, B, A
    // leaves A, B.
    if (found != subscribers.rend())
        subscribers.erase(std::next(found).base());
}

void AnyEvent::Raise(void* arguments) const {
    // Holding the list raises its use count, which makes Edit copy it. A callback removed
    // meanwhile is still called in this raise if its owner lives.
    if (const auto snapshot = m_subscribers) {
        for (const AnyCallback& callback : *snapshot)
            callback.Call(arguments);
    }
}

std::vector<AnyCallback>& AnyEvent::Edit() {
    if (!m_subscribers)
        m_subscribers = std::make_shared<std::vector<AnyCallback>>();
    else if (m_subscribers.use_count() > 1)
        m_subscribers = std::make_shared<std::vector<AnyCallback>>(*m_subscribers);
    std::erase_if(*m_subscribers, [](const AnyCallback& callback) { return !callback; });
    return *m_subscribers;
}

} // namespace Zorvik
