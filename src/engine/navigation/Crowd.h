#pragma once

#include "engine/navigation/NavigationMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Zorvik {

class NavigationAgent;

/// Steers all the walkers of one mesh along their paths and around each other.
class Crowd {
public:
    explicit Crowd(std::shared_ptr<NavigationMesh> mesh);
    ~Crowd();

    void Advance(float delta);

private:
    friend class CrowdWalker;

    std::shared_ptr<NavigationMesh> m_mesh;
    std::unique_ptr<dtCrowd> m_detour;
};

/// One place in a crowd. It plans its own paths, at once, and decides its own pace; the crowd only steers.
class CrowdWalker {
public:
    CrowdWalker(std::shared_ptr<Crowd> crowd, Vec3 position);
    ~CrowdWalker();
    CrowdWalker(const CrowdWalker&) = delete;
    CrowdWalker& operator=(const CrowdWalker&) = delete;

    void Warp(Vec3 position);
    void SetDestination(Vec3 destination);
    void ClearPath();
    /// Finds its feet and its path again if the mesh was rebuilt.
    void FollowMesh();

    /// Around the crowd's advance. False if it is going to stand still.
    bool BeginMove(const NavigationAgent& settings, float delta);
    void EndMove(const NavigationAgent& settings, float delta);

    bool IsOnMesh() const;
    bool IsWalking() const { return m_isWalking; }
    Vec3 Position() const;
    Vec3 Velocity() const;
    PathStatus Status() const { return m_status; }
    float RemainingDistance() const { return m_remaining; }

private:
    NavigationMesh& Mesh() const { return *m_crowd->m_mesh; }
    void Place(Vec3 position);
    void Plan();
    /// Drags the end of the path to a destination that has moved a little; false if that cannot be done.
    bool Nudge(Vec3 destination);
    void AimAtPathEnd();
    void Measure();
    void Stand();
    void SetVelocity(Vec3 velocity);

    std::shared_ptr<Crowd> m_crowd;
    int m_index = -1;
    dtCrowdAgent* m_agent = nullptr;
    std::optional<Vec3> m_destination;
    PathStatus m_status = PathStatus::Complete;
    bool m_isWalking = false;
    /// Where it was when it last stopped walking.
    Vec3 m_standingPlace;
    float m_remaining = 0;
    float m_pace = 0;
    float m_blockedTime = 0;
    float m_pushingTime = 0;
    int m_nudgeCount = 0;
    int m_meshRevision = 0;
};

} // namespace Zorvik
