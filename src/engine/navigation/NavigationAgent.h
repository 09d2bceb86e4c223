#pragma once

#include "engine/navigation/NavigationPath.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Zorvik {

class CrowdWalker;
class NavigationSurface;

/// Walks its object over the navigation mesh, round obstacles and other agents. Setting the transform's position is the
/// same as a warp; switch the agent off to carry its object away from the mesh.
class NavigationAgent final : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;
    void Describe(Fields& fields) override;

    /// Heads for the nearest point of the mesh; false if the path is invalid. Status and remaining distance are right
    /// as soon as it returns. It keeps the velocity and is cheap enough for every frame.
    bool SetDestination(Vec3 destination);
    /// Forgets the destination and stands.
    void ClearPath();
    /// Jumps to the nearest point of the mesh and plans again from there; false if there is none nearby.
    bool Warp(Vec3 position);

    /// Exactly zero once it has arrived, and while it is stopped.
    Vec3 Velocity() const;
    /// True from getting a destination until arriving.
    bool HasPath() const;
    /// True while it has a destination but no navigation surface to plan on yet.
    bool IsPathPending() const { return m_pendingDestination.has_value(); }
    PathStatus Status() const;
    /// Along the path to its end; zero with no destination, infinite while the path is invalid or pending.
    float RemainingDistance() const;
    bool IsOnMesh() const;

    float speed = 3.5f;
    float acceleration = 20;
    /// It has arrived when no more than this remains.
    float stoppingDistance = 0;
    /// The room that it keeps from other agents.
    float radius = 0.3f;
    /// Degrees a second at which it turns to face where it goes. Zero leaves the rotation to the game.
    float turnSpeed = 0;
    /// Stands still and keeps its path.
    bool isStopped = false;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class NavigationSurface;

    void Enlist();
    /// Catches up with the mesh, with a transform that the game has moved and with a pending destination. False if
    /// there is no surface.
    bool Join();
    /// False if it is going to stand still.
    bool BeginMove(float delta);
    void EndMove(float delta);
    void MoveTransform();

    Ref<NavigationSurface> m_surface;
    std::unique_ptr<CrowdWalker> m_walker;
    std::optional<Vec3> m_pendingDestination;
    /// Where the transform was last left.
    Vec3 m_position;
};

} // namespace Zorvik
