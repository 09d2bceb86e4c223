/*
 * Collects the colliders below a world's root into a navigation mesh and moves agents over it each
 * frame. OnCreate builds the mesh and signs MoveAgents up for the navigation phase. Obstacles
 * enter themselves in a list here, and UpdateHoles has them bring their holes in line before the
 * agents move. Survey and AsSeen use the same Build for separate meshes, in which they cut their
 * own choice of holes.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Zorvik {
namespace {

/// Agents step over what is lower than this and pass under what is higher than that.
constexpr float kStepHeight = 0.15f;
constexpr float kAgentHeight = 1.8f;
// The sides run inside the circle: with 16 of them the floor falls short by at most 2 percent of
// its radius.
constexpr int kRoundFloorSides = 16;

Static<Ref<NavigationSurface>> latestSurface;

bool IsScenery(const Collider& collider) {
    // What has a body or an obstacle can move or go, so it must not be baked in for good. A body
    // counts even while it is inactive.
    return !collider.IsTrigger() && !collider.GetComponentInParent<Rigidbody>(Inactive::Include) &&
           !collider.GetComponent<NavigationObstacle>() && !collider.WorldShape().IsEmpty();
}

void AddFloor(std::vector<Vec3>& floors, const Collider& collider) {
    if (const auto* ground = dynamic_cast<const GroundCollider*>(&collider)) {
        for (const Vec3 corner : ground->Triangles())
            floors.push_back(ground->GetTransform().TransformPoint(corner));
        return;
    }
    const Footprint footprint = Footprint::Of(collider.WorldShape());
    if (!footprint.isRound) {
        const auto [a, b, c, d] = footprint.Corners();
        floors.insert(floors.end(), {a, b, c, a, c, d});
        return;
    }
    const auto rim = [&](int side) {
        return footprint.center +
               AngleAxis(360.0f * float(side) / kRoundFloorSides, kUp) * kRight * footprint.extents.x;
    };
    for (int side = 0; side < kRoundFloorSides; ++side)
        floors.insert(floors.end(), {footprint.center, rim(side), rim(side + 1)});
}

bool IsInTheWay(const ColliderShape& shape, float groundHeight) {
    // With the ground at 0, a slab from 0 to 0.1 is stepped over and a beam that starts at 1.9 is
    // passed under, but a crate from 0 to 1 is in the way.
    const float height = shape.center.y - groundHeight;
    const float reach = shape.ReachAlong(kUp);
    return shape.kind != ColliderShape::Kind::Ground && height + reach > kStepHeight && height - reach < kAgentHeight;
}

} // namespace

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Describe(Fields& fields) {
    fields.Required("groundLayers", m_groundLayers);
    fields("agentRadius", m_agentRadius);
}

Ref<NavigationSurface> NavigationSurface::Of(const Component& component) {
    const Ref<NavigationSurface> above = component.GetComponentInParent<NavigationSurface>(Inactive::Include);
    return above ? above : *latestSurface;
}

void NavigationSurface::OnCreate() {
    latestSurface = Ref<NavigationSurface>(this);
    // This settles which walls are in the mesh, unless something has asked for it before.
    BuiltMesh();
    Engine::Get().On(FramePhase::Navigation).Add(this, &NavigationSurface::MoveAgents);
}

std::unique_ptr<NavigationMesh> NavigationSurface::Build(const Sight& sight) const {
    NavigationGeometry geometry;
    geometry.height = GetTransform().Position().y;
    geometry.agentRadius = m_agentRadius;
    const auto isFloor = [this](const Collider& collider) {
        return m_groundLayers.Contains(collider.GetObject().Layer());
    };
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (isFloor(*collider) && IsScenery(*collider))
            AddFloor(geometry.floors, *collider);
    }
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        const ColliderShape shape = collider->WorldShape();
        if (isFloor(*collider) || !collider->IsEnabled() || !IsScenery(*collider) ||
            !IsInTheWay(shape, geometry.height))
            continue;
        const Footprint footprint = sight ? sight(*collider, Footprint::Of(shape)) : Footprint::Of(shape);
        if (!footprint.IsEmpty())
            geometry.walls.push_back(footprint);
    }
    return std::make_unique<NavigationMesh>(geometry);
}

std::unique_ptr<NavigationMesh>
NavigationSurface::Survey(const std::function<bool(const NavigationObstacle&)>& stands) const {
    std::unique_ptr<NavigationMesh> mesh = Build();
    for (const Ref<NavigationObstacle>& obstacle : GetComponentsInChildren<NavigationObstacle>(Inactive::Include)) {
        if (stands(*obstacle))
            mesh->Cut(obstacle->WorldFootprint());
    }
    // Cut only queues its holes, so without this the last of them could be missing from the mesh.
    mesh->Rebuild();
    return mesh;
}

std::unique_ptr<NavigationMesh> NavigationSurface::AsSeen(const Sight& sight) {
    // Brings m_cut up to date for obstacles that have just joined.
    Mesh();
    std::unique_ptr<NavigationMesh> mesh = Build(sight);
    for (const Ref<NavigationObstacle>& obstacle : m_obstacles) {
        // The hole as it was cut counts, not the present footprint, so a moving obstacle is seen
        // where paths still go round it.
        if (!obstacle->m_cut.IsEmpty())
            mesh->Cut(sight(*obstacle, obstacle->m_cut));
    }
    mesh->Rebuild();
    return mesh;
}

NavigationMesh& NavigationSurface::BuiltMesh() {
    if (!m_mesh)
        m_mesh = Build();
    return *m_mesh;
}

NavigationMesh& NavigationSurface::Mesh() {
    // New obstacles are cut here at once; those that move later wait for MoveAgents.
    if (std::exchange(m_hasNewObstacles, false))
        UpdateHoles();
    BuiltMesh().Rebuild();
    return *m_mesh;
}

const std::shared_ptr<Crowd>& NavigationSurface::GetCrowd() {
    // The crowd takes m_mesh as it is, so the mesh must have been built before.
    if (!m_crowd)
        m_crowd = std::make_shared<Crowd>(m_mesh);
    return m_crowd;
}

void NavigationSurface::UpdateHoles() {
    for (const Ref<NavigationObstacle>& obstacle : m_obstacles)
        obstacle->UpdateHole();
}

void NavigationSurface::MoveAgents() {
    const float delta = Time::Delta();
    if (!IsActiveAndEnabled() || delta <= 0)
        return;
    UpdateHoles();
    bool isAnyMoving = false;
    // The assignment does not stop at the first agent that moves: BeginMove has to run for the
    // others too.
    for (const Ref<NavigationAgent>& agent : m_agents)
        Guarded(agent, [&] { isAnyMoving |= agent->BeginMove(delta); });
    if (!isAnyMoving)
        return;
    // This does not go through GetCrowd, so the crowd must exist by the time an agent's BeginMove
    // returns true.
    m_crowd->Advance(delta);
    for (const Ref<NavigationAgent>& agent : m_agents)
        agent->EndMove(delta);
}

} // namespace Zorvik
