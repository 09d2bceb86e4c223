#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Asset.h"
#include "engine/tween/Ease.h"

namespace Zorvik {

class Camera;

/// The way from one virtual camera to the next; a duration of 0 is a cut.
struct CameraBlend {
    void Describe(Fields& fields);

    float duration = 0;
    Ease ease = Ease::InOutSine;
};

/// Blends for particular pairs of virtual cameras, by the names of their objects.
class CameraBlendTable final : public Asset {
public:
    static constexpr std::string_view kAnyCamera = "**ANY CAMERA**";

    struct Entry {
        void Describe(Fields& fields);

        std::string from{kAnyCamera};
        std::string to{kAnyCamera};
        CameraBlend blend;
    };

    void Describe(Fields& fields) override;

    /// The entry that names most of the pair; null if none fits.
    const CameraBlend* Find(std::string_view from, std::string_view to) const;

    std::vector<Entry> entries;
};

/// Makes the Camera on its object show the live virtual camera, blending whenever another one takes over.
class CameraBrain : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    Ref<Camera> outputCamera() const { return m_camera; }
    /// The enabled virtual camera of the highest priority, as of the last frame; among equals, the last enabled.
    Ref<VirtualCamera> liveCamera() const { return m_live; }
    bool IsBlending() const { return m_blendTime < m_blend.duration; }

    CameraBlend defaultBlend;
    Ref<CameraBlendTable> customBlends;
    /// Raised with the camera that has just become live.
    Event<VirtualCamera&> onCameraActivated;

protected:
    void OnLink() override;
    void OnCreate() override;

private:
    void Direct();
    void SwitchTo(VirtualCamera& next);

    Ref<Camera> m_camera;
    Ref<VirtualCamera> m_live;
    /// The camera being left goes on moving; without one the blend starts from a still.
    Ref<VirtualCamera> m_outgoing;
    CameraShot m_outgoingShot;
    CameraShot m_shot;
    CameraBlend m_blend;
    float m_blendTime = 0;
};

} // namespace Zorvik
