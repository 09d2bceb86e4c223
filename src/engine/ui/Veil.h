#pragma once

#include "engine/ui/Image.h"

namespace Zorvik {

/// A sheet of colour with the holes that are active under `holes`. Pointers pass through the holes.
class Veil : public Image {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;
    bool IsOpenAt(Vec2 screenPoint) const;

    /// The parent of the holes; when left out, the veil itself.
    Ref<Transform> holes;

private:
    template <class Visit>
    void ForEachHole(Visit visit) const;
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
