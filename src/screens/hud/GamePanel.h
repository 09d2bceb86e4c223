#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

/// The buttons that show while the player walks the world. The currency bars are layers of their own.
class GamePanel final : public AUIPanel {
public:
    void Describe(Fields& fields) override;

    /// It sets itself up when it is created.
    void Init() const {}
    Ref<ZorvikButton> UpgradeBtn() const { return m_upgradeBtn; }
    void SetUpgradeBtnVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                              const Callback<>& onFinishedAction = {});
    void UpdateDebugBtnVisibility();

private:
    void OnCreate() override;
    bool UsesPanelRoutine() const override { return true; }

    void OnSoftButtonClicked();
    void OnWoodButtonClicked();
    void OnRockButtonClicked();
    void OnRenovButtonClicked();
    /// Worlds are switched on the world map.
    void OnSwitchWorldButtonClicked() {}
    void OnElectricityAvailable();

    Ref<ZorvikButton> m_upgradeBtn;
    Ref<ZorvikButton> m_settingsBtn;
    Ref<ZorvikButton> m_softButton;
    Ref<ZorvikButton> m_woodButton;
    Ref<ZorvikButton> m_rockButton;
    Ref<ZorvikButton> m_renovButton;
    Ref<ZorvikButton> m_switchWorldButton;
    Ref<SceneObject> m_electricityDisplay;
    std::vector<Ref<SceneObject>> m_debugBtnArray;

    Tween m_electricityTween;
};

} // namespace Zorvik
