/*
 * Brings a component's hooks in line with its own switch and with the activity of its object. Link
 * comes first and takes effect once; Refresh then creates, enables or disables as needed, and can
 * be called again at any time because flags record what has already run. Routines depend on the
 * object's activity, not on the component's switch, and DestroyComponent only queues the component
 * in the world.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Zorvik {

std::string Component::DebugName() const {
    return m_object ? fmt::format("{} ({})", m_object->Path(), Object::DebugName()) : Object::DebugName();
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // Before creation the switch is only recorded; the first Refresh on an active object reads it.
    if (m_isCreated)
        Refresh();
}

void Component::DestroyComponent() {
    if (this == &GetTransform() || m_object->IsTemplate())
        Log::Error(this, "A transform, or a component of a template, cannot be destroyed.");
    else
        World::Get().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy()) {
        Log::Warning(this, "A routine was not started, because the object is inactive.");
        return {};
    }
    // Set before Start, because the routine runs up to its first wait there and may itself call
    // StopAllRoutines.
    m_hasRoutines = true;
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false))
        Engine::Get().Routines().StopAll(this);
}

void Component::Link() {
    if (!std::exchange(m_isLinked, true))
        Guarded(this, [this] { OnLink(); });
}

// A hook may switch anything on or off, this component included, so each step looks at the state afresh.
void Component::Refresh() {
    if (!m_object->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!m_isDestroyed && !std::exchange(m_isCreated, true))
        Guarded(this, [this] { OnCreate(); });

    const bool shouldLive = m_isCreated && !m_isDestroyed && IsActiveAndEnabled();
    // A component created while disabled has false on both sides here, so neither OnEnable nor
    // OnDisable runs.
    if (shouldLive == std::exchange(m_isLive, shouldLive))
        return;
    if (shouldLive)
        World::Get().Enlist(*this);
    Guarded(this, [&] { shouldLive ? OnEnable() : OnDisable(); });
}

} // namespace Zorvik
