/*
 * Gives the colour of a gradient at a point of the unit square.
 */
#include "engine/ui/GradientFill.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void GradientFill::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("shape", shape);
    fields("rotation", rotation);
    fields("colors", colors);
    fields("corners", corners);
}

bool GradientFill::IsVisible() const {
    // Evaluate indexes the four corners unchecked, so any other count hides the fill.
    if (shape == GradientShape::Corners)
        return enabled && corners.size() == 4;
    return enabled && !(colors.colorKeys.empty() && colors.alphaKeys.empty());
}

Color GradientFill::Evaluate(Vec2 point) const {
    if (shape == GradientShape::Corners)
        return Lerp(Lerp(corners[2], corners[3], point.x), Lerp(corners[0], corners[1], point.x), point.y);
    if (shape == GradientShape::Radial)
        return colors.Evaluate(glm::length(point - 0.5f) * 2);
    return colors.Evaluate(glm::dot(Slope(), point - 0.5f) + 0.5f);
}

Vec2 GradientFill::Slope() const {
    const Vec2 direction(std::sin(rotation * kDegToRad), -std::cos(rotation * kDegToRad));
    // Makes the time run from 0 to 1 between opposite corners at a slant: at 45 degrees the slope
    // is (0.5, -0.5), and the point (1, 0) gets 1.
    return direction / (std::abs(direction.x) + std::abs(direction.y));
}

} // namespace Zorvik
