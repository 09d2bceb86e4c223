/*
 * Moves walkers with a Detour crowd, but plans their paths and sets their speeds here. A step is
 * BeginMove for each walker, Crowd::Advance, then EndMove: the first writes speed and avoidance
 * settings into the Detour agent, the second steers, and the third measures what is left of the
 * path. The remaining distance decides arrival, braking and whether a walker is blocked. Each
 * walker shares ownership of its crowd, which in turn shares the mesh.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavigationAgent.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <limits>

namespace Zorvik {
namespace {

constexpr int kMaxWalkers = 128;
constexpr float kLargestRadius = 1;
constexpr float kWalkerHeight = 2;
/// In radii: how far away others are noticed.
constexpr float kNoticeRange = 5;
constexpr float kShortcutRange = 10;
/// This near to where it stops, a walker no longer gives way: it would circle whoever stands there.
constexpr float kFinalApproach = 1.5f;
// Also the floor for the radius and for a divisor in BeginMove, so it must stay above zero.
constexpr float kArrivalTolerance = 0.02f;
constexpr float kSlowestApproach = 0.5f;

constexpr float kMaxNudge = 1;
// A path whose end is dragged along can turn into a detour, so a fresh plan is due after this many
// nudges.
constexpr int kNudgesPerPlan = 30;

/// A walker that has made less than this share of its pace for so long pushes through the others for a while.
constexpr float kPoorProgress = 0.3f;
constexpr float kPatience = 0.7f;
constexpr float kPushingDuration = 1.5f;

} // namespace

Crowd::Crowd(std::shared_ptr<NavigationMesh> mesh) : m_mesh(std::move(mesh)), m_detour(std::make_unique<dtCrowd>()) {
    m_detour->init(kMaxWalkers, kLargestRadius, &m_mesh->Polygons());
    // A quarter of the usual samples is plenty for a farmyard.
    dtObstacleAvoidanceParams avoidance = *m_detour->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Walkers use slot 0, because their zeroed parameters leave obstacleAvoidanceType at 0.
    m_detour->setObstacleAvoidanceParams(0, &avoidance);
}

// Defaulted here because the header only declares dtCrowd, and unique_ptr needs the whole type to
// delete it.
Crowd::~Crowd() = default;

void Crowd::Advance(float delta) {
    m_detour->update(delta, nullptr);
}

CrowdWalker::CrowdWalker(std::shared_ptr<Crowd> crowd, Vec3 position) : m_crowd(std::move(crowd)) {
    dtCrowdAgentParams parameters{};
    parameters.height = kWalkerHeight;
    parameters.pathOptimizationRange = kShortcutRange;
    m_index = m_crowd->m_detour->addAgent(&position.x, &parameters);
    if (m_index < 0)
        throw std::runtime_error("There are too many agents on one navigation surface.");
    // The pointer can be kept for the walker's lifetime, since Detour allocates its agents once,
    // in init.
    m_agent = m_crowd->m_detour->getEditableAgent(m_index);
    Place(position);
}

CrowdWalker::~CrowdWalker() {
    m_crowd->m_detour->removeAgent(m_index);
}

bool CrowdWalker::IsOnMesh() const {
    return m_agent->state == DT_CROWDAGENT_STATE_WALKING;
}

Vec3 CrowdWalker::Position() const {
    return {m_agent->npos[0], Mesh().Height(), m_agent->npos[2]};
}

Vec3 CrowdWalker::Velocity() const {
    return {m_agent->vel[0], 0, m_agent->vel[2]};
}

void CrowdWalker::SetVelocity(Vec3 velocity) {
    dtVcopy(m_agent->vel, &velocity.x);
}

void CrowdWalker::Place(Vec3 position) {
    const MeshPoint point = Mesh().Nearest(position).value_or(MeshPoint{position});
    // Polygon 0 is Detour's null reference. It puts the agent in the invalid state, which IsOnMesh
    // reports as false.
    m_agent->state = point.polygon != 0 ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    // This shortens the path to the one polygon underfoot, so whoever calls Place has to plan
    // again or clear the path if there was one.
    m_agent->corridor.reset(point.polygon, &point.position.x);
    m_agent->boundary.reset();
    dtVcopy(m_agent->npos, &point.position.x);
    m_meshRevision = Mesh().Revision();
}

void CrowdWalker::Warp(Vec3 position) {
    Place(position);
    SetVelocity(Vec3(0));
    // Only a walker on its way keeps its destination; one that stands forgets it, even if it had
    // stopped short.
    if (m_isWalking)
        Plan();
    else
        ClearPath();
}

void CrowdWalker::FollowMesh() {
    if (m_meshRevision == Mesh().Revision())
        return;
    // Polygon references from before the rebuild no longer hold, so the walker is placed anew. One
    // with a partial or invalid path plans again even if it stands, as the new mesh may have
    // opened a way.
    Place(Position());
    if (m_isWalking || m_status != PathStatus::Complete)
        Plan();
}

void CrowdWalker::SetDestination(Vec3 destination) {
    destination.y = Mesh().Height();
    // Asking for the same place every frame is free while walking, and also afterwards unless the
    // walker has been pushed from where it stopped.
    if (destination == m_destination && (m_isWalking || Position() == m_standingPlace))
        return;
    // Nudge measures from the old destination, so it must run before that is replaced.
    const bool isNudged = Nudge(destination);
    m_destination = destination;
    if (!isNudged)
        Plan();
}

void CrowdWalker::ClearPath() {
    m_destination.reset();
    m_status = PathStatus::Complete;
    m_remaining = 0;
    Stand();
}

// Needs a destination. One is set whenever the walker is walking or its status is not Complete,
// which is what the callers check.
void CrowdWalker::Plan() {
    const std::optional<MeshPoint> end = IsOnMesh() ? Mesh().Nearest(*m_destination) : std::nullopt;
    const NavigationMesh::Route route =
        end ? Mesh().FindRoute({Position(), m_agent->corridor.getFirstPoly()}, *end) : NavigationMesh::Route();
    m_status = route.status;
    m_nudgeCount = 0;
    if (m_status == PathStatus::Invalid) {
        // Infinity keeps a failed plan from passing for an arrival in BeginMove.
        m_remaining = std::numeric_limits<float>::infinity();
        return Stand();
    }
    m_agent->corridor.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    AimAtPathEnd();
}

// Works only on a complete path, and counts each attempt until Plan resets the count. The distance
// test is negated so that a NaN is refused too.
bool CrowdWalker::Nudge(Vec3 destination) {
    if (!m_isWalking || m_status != PathStatus::Complete || ++m_nudgeCount > kNudgesPerPlan ||
        !(glm::distance(destination, *m_destination) < kMaxNudge))
        return false;
    m_agent->corridor.moveTargetPosition(&destination.x, &Mesh().Query(), &Mesh().Filter());
    // The target slides along the mesh and stops at its edges. If it did not reach the
    // destination, a full plan has to find the way.
    if (dtVdist2D(m_agent->corridor.getTarget(), &destination.x) > kArrivalTolerance)
        return false;
    AimAtPathEnd();
    return true;
}

void CrowdWalker::AimAtPathEnd() {
    // Asking the crowd for a target would make it plan again, over several frames.
    m_agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    m_agent->targetRef = m_agent->corridor.getLastPoly();
    dtVcopy(m_agent->targetPos, m_agent->corridor.getTarget());
    m_isWalking = true;
    Measure();
}

// Adds up the flat distance between the path's corners: (0, 0), (3, 0) and (3, 4) give 3 + 4 = 7.
// A rest below the tolerance becomes 0, so that a stopping distance of 0 can be met.
void CrowdWalker::Measure() {
    const dtPathCorridor& corridor = m_agent->corridor;
    const std::span<const Vec3> corners = Mesh().Corners(Position(), glm::make_vec3(corridor.getTarget()),
                                                         {corridor.getPath(), size_t(corridor.getPathCount())});
    m_remaining = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        m_remaining += dtVdist2D(&corners[i - 1].x, &corners[i].x);
    if (m_remaining < kArrivalTolerance)
        m_remaining = 0;
}

// Leaves the destination, status and remaining distance alone, so that BeginMove can set off again
// if the stopping distance shrinks.
void CrowdWalker::Stand() {
    m_crowd->m_detour->resetMoveTarget(m_index);
    SetVelocity(Vec3(0));
    m_isWalking = false;
    m_standingPlace = Position();
    m_blockedTime = 0;
    m_pushingTime = 0;
}

bool CrowdWalker::BeginMove(const NavigationAgent& settings, float delta) {
    const bool hasArrived = m_remaining <= std::max(settings.stoppingDistance, 0.0f);
    if (m_isWalking && hasArrived)
        Stand();
    else if (!m_isWalking && !hasArrived && m_status != PathStatus::Invalid)
        Plan();

    dtCrowdAgentParams& parameters = m_agent->params;
    parameters.radius = std::clamp(settings.radius, kArrivalTolerance, kLargestRadius);
    parameters.collisionQueryRange = parameters.radius * kNoticeRange;
    parameters.maxAcceleration = settings.acceleration;
    // These zeros stay for a walker that stands. It keeps its radius, so others still steer around
    // it.
    parameters.maxSpeed = 0;
    parameters.updateFlags = 0;
    m_pace = 0;
    if (!m_isWalking || settings.isStopped || settings.speed <= 0) {
        SetVelocity(Vec3(0));
        return false;
    }

    const float toGo = std::max(m_remaining - settings.stoppingDistance, 0.0f);
    // The speed from which it can just brake in time: with an acceleration of 4 and 2 to go, the
    // root of 16 is 4. The lower bound keeps it from creeping at the end.
    const float braking = std::max(std::sqrt(2 * settings.acceleration * toGo), kSlowestApproach);
    // The second term prevents overshooting within one step: with 0.05 left and a delta of 0.02,
    // the limit is 2.5.
    const float limit = std::min(braking, m_remaining / delta);
    SetVelocity(ClampLength(Velocity(), limit));
    m_pace = std::min(settings.speed, limit);
    // The crowd eases off within two radii of the end and would never quite get there; this cancels that out.
    parameters.maxSpeed = m_pace / std::clamp(m_remaining / (2 * parameters.radius), kArrivalTolerance, 1.0f);
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
    // While pushing, the walker looks so near that it hardly notices anyone. Otherwise avoidance
    // is on only if the last update found neighbours and the end is not close.
    if (m_pushingTime > 0)
        parameters.collisionQueryRange = kArrivalTolerance;
    else if (m_agent->nneis > 0 && toGo > kFinalApproach)
        parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return true;
}

void CrowdWalker::EndMove(const NavigationAgent& settings, float delta) {
    if (!m_isWalking)
        return;
    const float before = m_remaining;
    Measure();
    if (m_remaining <= settings.stoppingDistance)
        return Stand();

    // At a pace of 2 and a delta of 0.1, the path should shrink by 0.2; less than 0.06 counts as
    // blocked.
    const bool isBlocked = m_pace > 0 && before - m_remaining < m_pace * delta * kPoorProgress;
    // Blocked time drains more slowly than it builds up: 0.3 seconds take a full second of good
    // progress to forget, so repeated short jams still add up.
    m_blockedTime = std::max(m_blockedTime + (isBlocked ? delta : -delta * kPoorProgress), 0.0f);
    m_pushingTime -= delta;
    if (m_blockedTime > kPatience) {
        m_blockedTime = 0;
        m_pushingTime = kPushingDuration;
    }
}

} // namespace Zorvik
