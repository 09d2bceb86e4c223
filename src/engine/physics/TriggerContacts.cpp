/*
 * Compares the contacts of the last step with those of this one to tell game code what entered,
 * stayed or left. A step calls Add for the changed pairs, then KeepUnchanged, which carries over
 * the rest and sorts, then Send, whose binary searches rely on that order. Game code runs in the
 * middle of Send, so each contact is tested again just before it is sent.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace Zorvik {
namespace {

/// Tells a collider's object, and its body's if that is another.
void Tell(const Collider& side, TriggerPhase phase, Collider& other) {
    World::SendTrigger(side.GetObject(), phase, other);
    if (side.Body() && &side.Body()->GetObject() != &side.GetObject())
        World::SendTrigger(side.Body()->GetObject(), phase, other);
}

} // namespace

// A trigger with a new lifetime no longer counts as the one that was entered, so the old contact
// gets no exit.
bool TriggerContacts::Contact::IsRemembered() const {
    return trigger && visitor && triggerProxy->lifetime == triggerLifetime;
}

bool TriggerContacts::Contact::IsLive() const {
    return IsRemembered() && visitorProxy->isEnabled;
}

void TriggerContacts::Contact::Send(TriggerPhase phase) const {
    // Two triggers on bodies visit each other, and each is told by its own contact.
    const bool isMutual = visitor->IsTrigger() && trigger->Body();
    Tell(*trigger, phase, *visitor);
    if (!isMutual)
        Tell(*visitor, phase, *trigger);
}

void TriggerContacts::Add(const ColliderProxy& trigger, const ColliderProxy& visitor) {
    m_current.push_back(
        {{trigger.serial, visitor.serial}, trigger.collider, visitor.collider, &trigger, &visitor, trigger.lifetime});
}

void TriggerContacts::KeepUnchanged() {
    // If such a pair meets again in this step, it counts as new and gets an Enter, not a Stay.
    // Erasing keeps the others in order, as the searches in Send need.
    std::erase_if(m_previous, [](const Contact& contact) { return !contact.IsRemembered(); });
    for (const Contact& contact : m_previous) {
        // A pair with a changed side must come through Add again; if it does not, Send takes it as
        // ended.
        if (contact.IsLive() && !contact.triggerProxy->hasChanged && !contact.visitorProxy->hasChanged)
            m_current.push_back(contact);
    }
    std::sort(m_current.begin(), m_current.end());
}

void TriggerContacts::Send() {
    for (const Contact& contact : m_previous) {
        // The search compares just the two serials: a pair (3, 7) that is in the old list but not
        // in the new one has ended.
        if (contact.IsRemembered() && !std::binary_search(m_current.begin(), m_current.end(), contact))
            contact.Send(TriggerPhase::Exit);
    }
    for (Contact& contact : m_current) {
        contact.isNew = !std::binary_search(m_previous.begin(), m_previous.end(), contact);
        if (contact.isNew && contact.IsLive())
            contact.Send(TriggerPhase::Enter);
        else if (contact.isNew)
            contact.trigger = nullptr; // It never entered, so it must never leave.
    }
    // A second pass, so that enters go out before stays; isNew keeps a contact from getting both
    // in one step.
    for (const Contact& contact : m_current) {
        if (!contact.isNew && contact.IsLive())
            contact.Send(TriggerPhase::Stay);
    }
    std::swap(m_previous, m_current);
    m_current.clear();
    m_current.reserve(m_previous.size());
}

} // namespace Zorvik
