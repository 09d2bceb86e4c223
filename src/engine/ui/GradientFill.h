#pragma once

#include "engine/base/Curve.h"

namespace Zorvik {

class Fields;

enum class GradientShape { Linear, Radial, Corners };

/// Colours spread over a rectangle. They multiply the graphic's own.
struct GradientFill {
    void Describe(Fields& fields);

    bool IsVisible() const;
    /// `point` is a share of the rectangle, from its lower left.
    Color Evaluate(Vec2 point) const;
    /// A linear gradient's time at a point is dot(Slope(), point - 0.5) + 0.5.
    Vec2 Slope() const;

    bool enabled = true;
    GradientShape shape = GradientShape::Linear;
    /// Degrees anticlockwise. At 0 a linear gradient runs from the top down.
    float rotation = 0;
    Gradient colors;
    /// Top left, top right, bottom left, bottom right.
    std::vector<Color> corners;
};

} // namespace Zorvik
