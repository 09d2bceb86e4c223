/*
 * Turns an enabled object into holes in the mesh of its surface. Join enters it in the surface's
 * list, the surface calls UpdateHole on it, and Cut swaps the old holes for new ones. Becoming
 * solid or ceasing to be so takes effect at the next UpdateHole, a movement only once it has
 * ended.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

void NavigationObstacle::Describe(Fields& fields) {
    fields("center", m_center);
    fields("size", m_size);
}

void NavigationObstacle::Check(ContentCheck& check) {
    if (!m_collider && (m_size.x <= 0 || m_size.y <= 0 || m_size.z <= 0))
        check.Error("a NavigationObstacle needs a size, or a solid collider on its object");
}

Footprint NavigationObstacle::WorldFootprint() const {
    if (m_collider)
        return Footprint::Of(m_collider->WorldShape());
    const Transform& transform = GetTransform();
    return Footprint::Of({ColliderShape::Kind::Box, transform.TransformPoint(m_center), transform.Rotation(),
                          glm::abs(m_size * transform.WorldScale()) * 0.5f});
}

void NavigationObstacle::OnLink() {
    // A size wins over the collider, which then stays unset.
    if (m_size != Vec3(0))
        return;
    for (const Ref<Collider>& collider : GetObject().GetComponents<Collider>()) {
        if (!m_collider && !collider->IsTrigger())
            m_collider = collider;
    }
}

void NavigationObstacle::OnEnable() {
    Join();
}

// There may have been no surface yet in OnEnable. If there was one, this Join does nothing.
void NavigationObstacle::OnStart() {
    Join();
}

void NavigationObstacle::OnDisable() {
    if (!m_surface)
        return;
    if (!m_surface->GetObject().IsBeingDestroyed() && !Engine::Get().IsShuttingDown())
        Cut({});
    std::erase(m_surface->m_obstacles, this);
    m_surface = nullptr;
}

void NavigationObstacle::Join() {
    if (m_surface)
        return;
    m_surface = NavigationSurface::Of(*this);
    if (!m_surface)
        return;
    m_holes.clear();
    m_cut = {};
    // Makes the first UpdateHole of a solid obstacle see a change and cut without waiting for it
    // to rest.
    m_wasSolid = false;
    m_surface->m_obstacles.emplace_back(this);
    m_surface->m_hasNewObstacles = true;
}

void NavigationObstacle::UpdateHole() {
    const bool isSolid = !m_collider || m_collider->IsEnabled();
    const uint32_t revision = GetTransform().Revision();
    const bool hasMoved = std::exchange(m_revision, revision) != revision;
    // If the revision goes from 7 to 8, this update only notes it; the next one still finds 8 and
    // cuts.
    const bool hasSettled = std::exchange(m_isSettling, hasMoved) && !hasMoved;
    if (std::exchange(m_wasSolid, isSolid) != isSolid || hasSettled)
        Cut(isSolid ? WorldFootprint() : Footprint());
}

void NavigationObstacle::Cut(const Footprint& footprint) {
    if (footprint.Resembles(m_cut))
        return;
    // Mesh would rebuild right away; BuiltMesh leaves the changes queued, so that several
    // obstacles can share a rebuild.
    NavigationMesh& mesh = m_surface->BuiltMesh();
    mesh.Fill(m_holes);
    m_holes = mesh.Cut(footprint);
    m_cut = footprint;
}

} // namespace Zorvik
