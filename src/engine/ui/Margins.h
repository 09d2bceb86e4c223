#pragma once

#include "engine/content/Fields.h"

namespace Zorvik {

/// Distances inward from the four sides. Written as one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    /// At the lower left and the upper right corner.
    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
    bool operator==(const Margins&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

template <>
struct FieldTraits<Margins> {
    static void Read(Margins& value, const DataNode& node, ContentReader& reader);
};

} // namespace Zorvik
