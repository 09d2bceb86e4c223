#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Zorvik {

class Crowd;
class NavigationAgent;
class NavigationObstacle;

/// On the root of a world: builds a flat navigation mesh, at its own height, from the solid colliders below it that
/// have no body. Those on `groundLayers` are floors, even while switched off. The others are walls for good if they are
/// active when the world is created; give a NavigationObstacle to one that comes or goes.
class NavigationSurface final : public Component {
public:
    NavigationSurface();
    ~NavigationSurface() override;
    void Describe(Fields& fields) override;

    /// The surface above a component, or else the one created last; absent if there is none.
    static Ref<NavigationSurface> Of(const Component& component);

    /// The mesh as it is now, for paths without an agent.
    NavigationMesh& Mesh();
    /// A mesh of its own in which just the chosen obstacles stand, active or not. It works on a template too, so a
    /// content check can ask `Survey(...)->CanWalk(from, to)`.
    std::unique_ptr<NavigationMesh> Survey(const std::function<bool(const NavigationObstacle&)>& stands) const;
    /// How one who looks at the world sees what stands in the way: the footprint that he takes a wall or an obstacle
    /// to have, from the one that it has. An empty one is not seen.
    using Sight = std::function<Footprint(const Component& solid, const Footprint& footprint)>;
    /// A mesh of its own in which the walls, and the obstacles that stand now, are as they are seen.
    std::unique_ptr<NavigationMesh> AsSeen(const Sight& sight);
    /// How far the mesh keeps from walls and edges.
    float AgentRadius() const { return m_agentRadius; }

protected:
    void OnCreate() override;

private:
    friend class NavigationAgent;
    friend class NavigationObstacle;

    std::unique_ptr<NavigationMesh> Build(const Sight& sight = {}) const;
    /// Builds the mesh if that is still to do, and leaves the holes as they are.
    NavigationMesh& BuiltMesh();
    const std::shared_ptr<Crowd>& GetCrowd();
    void UpdateHoles();
    void MoveAgents();

    LayerMask m_groundLayers;
    float m_agentRadius = 0.4f;
    std::shared_ptr<NavigationMesh> m_mesh;
    std::shared_ptr<Crowd> m_crowd;
    std::vector<Ref<NavigationAgent>> m_agents;
    std::vector<Ref<NavigationObstacle>> m_obstacles;
    bool m_hasNewObstacles = false;
};

} // namespace Zorvik
