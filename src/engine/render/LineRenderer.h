#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

/// An unlit ribbon between two points of the world, which may hang like a rope.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// `index` is 0 or 1.
    Vec3 Point(int index) const { return m_points.at(index); }
    void SetPoint(int index, Vec3 point) { m_points.at(index) = point; }

    Bounds WorldBounds() override;
    void Submit(DrawList& list, const View& view) override;

    Color color = kWhite;
    float width = 0.06f;
    /// Metres by which its middle hangs down.
    float sag = 0;

private:
    std::array<Vec3, 2> m_points{Vec3(0), Vec3(0)};
};

} // namespace Zorvik
