#pragma once

#include "engine/Engine.h"

#include <optional>

namespace Zorvik {

struct PreviewOptions {
    std::vector<std::string> names;
    std::filesystem::path out;
    /// Of one picture; empty suits the subjects.
    std::string size;
    int columns = 0;
    /// The x and z, or x, y and z, that the camera looks at.
    std::vector<float> at;
    std::optional<float> distance;
    std::optional<float> pitch;
    float yaw = 0;
    int frames = 2;
    std::string clip;
    /// Seconds to play before each picture of a subject.
    std::vector<float> times;
};

/// Draws models, templates and scenes into one PNG file, with no display. Throws when there is no such subject, or
/// when its files have mistakes.
void Preview(const PreviewOptions& options, const EngineOptions& engineOptions);

} // namespace Zorvik
