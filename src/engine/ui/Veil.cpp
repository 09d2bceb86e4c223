/*
 * Draws a cover with round holes, which also let pointers through. Paint and Covers both ask
 * FindHoles, which rebuilds the shared list on each call, so holes follow their moving rectangles.
 */
#include "engine/ui/Veil.h"

#include "engine/ui/Painter.h"

namespace Zorvik {

void Veil::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("holes", holes);
}

void Veil::Paint(Painter& painter) {
    painter.DrawVeil(GetRect().LocalRect(), color, FindHoles());
}

bool Veil::Covers(Vec2 point) const {
    const auto isOpen = [point](const Vec4& hole) { return glm::distance(point, Vec2(hole)) < hole.z; };
    return Image::Covers(point) && std::ranges::none_of(FindHoles(), isOpen);
}

const std::vector<Vec4>& Veil::FindHoles() const {
    m_holes.clear();
    // Only direct children count, not deeper ones.
    for (const auto& child : (holes ? holes->GetObject() : GetObject()).Children()) {
        const VeilHole* hole = child->IsActiveInHierarchy() ? FindEnabled<VeilHole>(*child) : nullptr;
        if (!hole)
            continue;
        const RectTransform& rect = hole->GetRect();
        const auto toVeil = [&](Vec2 point) {
            return Vec2(GetTransform().InverseTransformPoint(rect.TransformPoint(Vec3(point, 0))));
        };
        const Vec2 center = rect.LocalRect().Center();
        // Measured in the veil's space from the middle to the right edge, so scale counts but
        // height does not.
        const float radius = glm::distance(toVeil(center), toVeil({rect.LocalRect().max.x, center.y}));
        // The soft edge takes at most half the radius: radius 40 caps an edge of 32 at 20.
        m_holes.emplace_back(toVeil(center), radius, std::min(radius / 2, hole->edge / hole->pixelsPerUnitMultiplier));
    }
    return m_holes;
}

void VeilHole::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("edge", edge);
}

} // namespace Zorvik
