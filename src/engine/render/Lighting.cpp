/*
 * Works out how far shadows reach over the ground and sets up the uniforms that world shaders
 * share.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Shader.h"
#include "engine/render/View.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

// Metres added on every side of a shadow's area.
constexpr float kBlurReach = 0.5f;
/// Seconds after which every animation in the shaders is back at its start, so that floats stay precise.
constexpr double kTimeLoop = 1000;

bool IsGraded() {
    return ShaderGlobals::GetFloat("Global_Contrast") != 1 || ShaderGlobals::GetFloat("Global_Brightness") != 0 ||
           ShaderGlobals::GetFloat("Global_Saturation") != 1 || ShaderGlobals::GetFloat("Global_Gamma") != 1;
}

} // namespace

Rect ShadowArea(const Bounds& bounds) {
    // A top at y = 2 throws its shadow about 0.74 along x and 1.19 along z, away from the sun.
    // Only those sides of the area grow by it.
    const Vec2 reach = -Vec2(kSunDirection.x, kSunDirection.z) / kSunDirection.y * std::max(bounds.max.y, 0.0f);
    return {Vec2(bounds.min.x, bounds.min.z) + glm::min(reach, 0.0f) - kBlurReach,
            Vec2(bounds.max.x, bounds.max.z) + glm::max(reach, 0.0f) + kBlurReach};
}

const Shader& UseWorldShader(std::string_view name, std::string_view defines, const View& view) {
    fmt::memory_buffer all;
    // The space separates this define from those before it.
    fmt::format_to(std::back_inserter(all), "{}{}", defines, IsGraded() ? " GRADED" : "");
    const Shader& shader = Shader::Get(name, {all.data(), all.size()});
    shader.Use();
    shader.Set("u_viewProjection", view.viewProjection);
    shader.Set("u_eye", view.position);
    shader.Set("u_sun", kSunDirection);
    // The remainder is taken in double, before the conversion to float can lose precision.
    shader.Set("u_time", float(std::fmod(Time::RealNow(), kTimeLoop)));
    return shader;
}

} // namespace Zorvik
