#pragma once

#include "engine/render/Bounds.h"

#include <string_view>

namespace Zorvik {

class Shader;
struct View;

/// Toward the sun: 55 degrees high, behind the left shoulder of a camera whose yaw is -28.
inline constexpr Vec3 kSunDirection{-0.304f, 0.819f, -0.486f};

/// The x and z that something can darken, by its sun shadow or its contact shadow.
Rect ShadowArea(const Bounds& bounds);

/// Puts a shader of the world to use, graded if the global values ask for that, with the view, the sun and the time.
const Shader& UseWorldShader(std::string_view name, std::string_view defines, const View& view);

} // namespace Zorvik
