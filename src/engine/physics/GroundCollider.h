#pragma once

#include "engine/physics/Collider.h"

namespace Zorvik {

/// A closed line of [x, z] points, in either direction.
using Outline = std::vector<Vec2>;

/// Flat ground at its object's height: all that is inside an outline and outside every hole. They may cross each other,
/// so a river is a hole that runs from shore to shore.
class GroundCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    ColliderShape WorldShape() const override;

    /// In the object's own space, with their corners rounded.
    std::vector<Outline> Outlines() const;
    std::vector<Outline> Holes() const;
    /// Three corners for each triangle of the surface, in the object's own space.
    std::vector<Vec3> Triangles() const;

private:
    std::vector<Outline> m_outlines;
    std::vector<Outline> m_holes;
    /// How far from a corner, in metres, its curve begins at most. Zero keeps corners sharp.
    float m_rounding = 0;
};

} // namespace Zorvik
