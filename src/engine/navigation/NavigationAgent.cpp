/*
 * Links a component's transform to a walker in the crowd of its navigation surface. Enlist puts
 * the agent on the surface's list, and Join, which most operations pass through, creates the
 * walker and brings it, the transform and a waiting destination into line. If something else moved
 * the transform, the walker follows it; otherwise the transform follows the walker.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/content/Fields.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Transform.h"

#include <limits>

namespace Zorvik {

// Defined here, where CrowdWalker is a complete type that unique_ptr can delete.
NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("acceleration", acceleration);
    fields("stoppingDistance", stoppingDistance);
    fields("radius", radius);
    fields("turnSpeed", turnSpeed);
}

bool NavigationAgent::SetDestination(Vec3 destination) {
    // Stored first because Join hands it to the walker. Without a surface it stays pending for a
    // later Join, until ClearPath or OnDisable drops it.
    m_pendingDestination = destination;
    Join();
    return Status() != PathStatus::Invalid;
}

void NavigationAgent::ClearPath() {
    m_pendingDestination.reset();
    if (m_walker)
        m_walker->ClearPath();
}

bool NavigationAgent::Warp(Vec3 position) {
    GetTransform().SetPosition(position);
    // Join notices that the transform has moved and warps the walker. The transform stays moved
    // even if this returns false.
    return Join() && IsOnMesh();
}

Vec3 NavigationAgent::Velocity() const {
    return m_walker && !isStopped ? m_walker->Velocity() : Vec3(0);
}

bool NavigationAgent::HasPath() const {
    return m_walker && m_walker->IsWalking();
}

PathStatus NavigationAgent::Status() const {
    if (IsPathPending())
        return PathStatus::Invalid;
    return m_walker ? m_walker->Status() : PathStatus::Complete;
}

float NavigationAgent::RemainingDistance() const {
    if (IsPathPending())
        return std::numeric_limits<float>::infinity();
    return m_walker ? m_walker->RemainingDistance() : 0;
}

bool NavigationAgent::IsOnMesh() const {
    return m_walker && m_walker->IsOnMesh();
}

void NavigationAgent::OnEnable() {
    Enlist();
}

void NavigationAgent::OnStart() {
    Join();
}

void NavigationAgent::OnDisable() {
    // The surface's list holds plain pointers, so the agent must take itself off.
    if (m_surface)
        std::erase(m_surface->m_agents, this);
    m_surface = nullptr;
    m_walker.reset();
    m_pendingDestination.reset();
}

void NavigationAgent::Enlist() {
    if (m_surface || !IsActiveAndEnabled())
        return;
    // A walker still here was made for a surface that the agent no longer has, so Join has to make
    // one in the new crowd.
    m_walker.reset();
    m_surface = NavigationSurface::Of(*this);
    if (m_surface)
        m_surface->m_agents.emplace_back(this);
}

bool NavigationAgent::Join() {
    Enlist();
    if (!m_surface)
        return false;

    m_surface->Mesh();
    const Vec3 position = GetTransform().Position();
    // m_position is where MoveTransform last left the transform, so a difference means that
    // something else moved it.
    if (!m_walker)
        m_walker = std::make_unique<CrowdWalker>(m_surface->GetCrowd(), position);
    else if (position != m_position)
        m_walker->Warp(position);
    // Comes before the destination is handed over, so that planning starts from a polygon of the
    // current mesh.
    m_walker->FollowMesh();
    MoveTransform();
    if (m_pendingDestination)
        m_walker->SetDestination(*std::exchange(m_pendingDestination, std::nullopt));
    return true;
}

bool NavigationAgent::BeginMove(float delta) {
    return Join() && m_walker->BeginMove(*this, delta);
}

void NavigationAgent::EndMove(float delta) {
    if (!m_walker)
        return;
    m_walker->EndMove(*this, delta);
    MoveTransform();
    // A velocity without a direction would give LookRotation nothing to face.
    if (turnSpeed > 0 && Normalized(Velocity()) != Vec3(0))
        GetTransform().SetRotation(
            RotateTowards(GetTransform().Rotation(), LookRotation(Velocity()), turnSpeed * delta));
}

void NavigationAgent::MoveTransform() {
    // A parent's transform rounds, and an agent that stands must not look as if it moved.
    constexpr float kRounding = 1e-4f;
    Transform& transform = GetTransform();
    // Off the mesh, the transform is left where it is.
    if (IsOnMesh() && glm::distance(transform.Position(), m_walker->Position()) > kRounding)
        transform.SetPosition(m_walker->Position());
    // Read back from the transform rather than taken from the walker: the rounded value is what
    // Join will compare, and any difference would cause a warp.
    m_position = transform.Position();
}

} // namespace Zorvik
