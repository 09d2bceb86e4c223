#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class VirtualCamera;

/// Makes a virtual camera known to the CameraManager, under an id, while it is enabled.
class ZorvikCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    const std::string& id() const { return m_cameraId; }
    const Ref<VirtualCamera>& vcam() const { return m_linkedVCam; }
    /// Only a template's id can be changed.
    void SetID(std::string newId);
    bool MissingID() const { return IsBlank(m_cameraId); }
    static bool IsBlank(std::string_view id) { return id.find_first_not_of(" \t\r\n") == std::string_view::npos; }

protected:
    void OnLink() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_cameraId;
    bool m_selectOnEnable = false;
    bool m_useDynamicTargetFollow = false;
    bool m_useDynamicTargetLookAt = false;
    Ref<VirtualCamera> m_linkedVCam;
};

} // namespace Zorvik
