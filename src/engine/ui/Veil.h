#pragma once

#include "engine/ui/Image.h"

namespace Zorvik {

/// A sheet of colour with the holes that are active under `holes`. Pointers pass through the holes.
class Veil : public Image {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;
    bool Covers(Vec2 point) const override;

    /// The parent of the holes; when left out, the veil itself.
    Ref<Transform> holes;

private:
    /// In its own space, as Painter::DrawVeil takes them.
    const std::vector<Vec4>& FindHoles() const;

    mutable std::vector<Vec4> m_holes;
};

/// A round hole in a Veil, as wide as its rectangle. Its edge is soft over `edge / pixelsPerUnitMultiplier` units, but
/// never over more than half of its radius.
class VeilHole : public Image {
public:
    VeilHole() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter&) override {}

    float edge = 64;
};

} // namespace Zorvik
