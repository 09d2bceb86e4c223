#pragma once

#include "characters/trees/Node.h"

namespace Zorvik {

/// Drops a point to the ground.
class FlattenVectorNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields.Required("m_targetVector", m_targetVector); }

protected:
    State OnUpdate() override;

private:
    DataVector3 m_targetVector{this};
};

/// Draws a point on a sphere around the offset, or inside it.
class RandomVectorNode final : public ActionNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataFloat m_radius{this};
    DataBool m_generateInsideRadius{this};
    DataVector3 m_offsetVector{this};
    DataVector3 m_saveToVector{this};
};

/// Draws a point near a transform; `m_multiplyBy: [1, 0, 1]` keeps it level with it.
class RandomVectorAroundTransformNode final : public ActionNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataTransform m_transform{this};
    DataVariable m_storeVectorTo{this, ""};
    float m_radius = 5;
    Vec3 m_multiplyBy{1, 1, 1};
};

} // namespace Zorvik
