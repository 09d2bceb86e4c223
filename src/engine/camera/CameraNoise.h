#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace Zorvik {

struct CameraShot;

/// How a camera trembles at a gain of 1.
class NoiseProfile final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The largest displacement and turn, along and about the camera's own axes.
    Vec3 position;
    Vec3 degrees;
    /// Swings a second.
    float frequency = 8;
};

/// Shakes the VirtualCamera on the same object.
class CameraNoise : public Component {
public:
    void Describe(Fields& fields) override;

    void Disturb(CameraShot& shot, float seconds);

    Ref<NoiseProfile> profile;
    /// 0 is still.
    float amplitudeGain = 0;
    /// 1 is the profile's own speed.
    float frequencyGain = 1;

private:
    float m_swings = 0;
};

} // namespace Zorvik
