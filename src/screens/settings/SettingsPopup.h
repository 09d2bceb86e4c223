#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class Slider;
class Text;
class Toggle;

/// The volumes and the haptics switch. A change applies at once and goes into the save.
class SettingsPopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;
    void OnLoad() override;

protected:
    void OnEnable() override;
    void OnHideFinished() override;

private:
    void OnCloseBtnClicked() { Close(); }
    void OnMusicSliderValueChanged(float value);
    void OnSFXSliderValueChanged(float value);
    void OnHapticBtnClicked(bool value);
    void HideLabels();

    Ref<ZorvikButton> m_closeBtn;
    Ref<Slider> m_musicSlider;
    Ref<Text> m_musicValue;
    Ref<CanvasGroup> m_musicValueCanvasGroup;
    Ref<Slider> m_sfxSlider;
    Ref<Text> m_sfxValue;
    Ref<CanvasGroup> m_sfxValueCanvasGroup;
    Ref<Toggle> m_hapticBtn;
};

} // namespace Zorvik
