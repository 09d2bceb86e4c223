/*
 * Turns a line with a width into quads that face the camera, after a frustum test against bounds
 * that also leave room for the width and the sag.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Zorvik {
namespace {

constexpr int kSaggingPieces = 10;

} // namespace

void LineRenderer::Describe(Fields& fields) {
    fields("from", m_points[0]);
    fields("to", m_points[1]);
    fields("color", color);
    fields("width", width);
    fields("sag", sag);
}

Bounds LineRenderer::WorldBounds() {
    return Bounds{glm::min(m_points[0], m_points[1]), glm::max(m_points[0], m_points[1])}.Grown(width + std::abs(sag));
}

void LineRenderer::Submit(DrawList& list, const View& view) {
    if (!view.frustum.Sees(WorldBounds()))
        return;
    const int pieces = sag == 0 ? 1 : kSaggingPieces;
    Vec3 from = m_points[0];
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = float(piece) / float(pieces);
        // The parabola 4t(1-t) is 0 at both ends and 1 at t = 0.5, so piece 5 of 10 ends exactly
        // `sag` below the straight line.
        const Vec3 to = glm::mix(m_points[0], m_points[1], t) - kUp * (4 * t * (1 - t) * sag);
        const Vec3 across = Normalized(glm::cross(to - from, view.forward)) * (width / 2);
        list.AddQuad({(from + to) * 0.5f, (to - from) * 0.5f, across, color});
        from = to;
    }
}

} // namespace Zorvik
