#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class Image;
class Text;

/// The HUD's lamp, with the time that a run of electricity has left.
class ElectricityUIDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOff() const;
    void SetOn() const;
    void OnElectricityProgress(float remaining);

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_offContainer;
    Ref<SceneObject> m_onContainer;
    Ref<Image> m_fillImage;
    Ref<Text> m_countdownTxt;
    Ref<ARectTransformVisibility> m_countDownRtv;

    std::optional<float> m_shownSeconds;
};

} // namespace Zorvik
