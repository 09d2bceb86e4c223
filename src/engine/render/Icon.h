#pragma once

#include "engine/render/Bitmap.h"

namespace Zorvik {

class Model;

struct IconOptions {
    /// The side of the square picture, in pixels.
    int size = 192;
    /// Degrees: how far the model's front is turned to the viewer's left, and how steeply it is looked down on.
    float yaw = 28.0f;
    float pitch = 24.0f;
    /// Degrees that the picture leans, anticlockwise.
    float roll = 0.0f;
    /// Of the outline, as a share of the side.
    float outlineWidth = 0.035f;
};

/// A model drawn to fill a square. The two pictures register with each other.
struct Icon {
    /// Needs a graphics context. Whatever target was bound stays bound; the shader and draw state do not.
    static Icon Render(const Model& model, const IconOptions& options = {});

    /// The picture over its outline in the given colour.
    Bitmap Outlined(Bitmap::Pixel color) const;

    Bitmap picture;
    /// The picture's silhouette grown by the outline width, in white.
    Bitmap outline;
};

} // namespace Zorvik
