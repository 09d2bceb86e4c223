#pragma once

namespace Zorvik {

/// How hard the camera shakes.
enum class ShakePreset { None, Light, Subtle, Hard, Explosion };

} // namespace Zorvik
