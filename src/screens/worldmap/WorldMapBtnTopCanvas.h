#pragma once

#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

class WorldMapPanel;
class ZorvikButton;

/// The HUD's button that opens the world map, and closes it again.
class WorldMapBtnTopCanvas final : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;

    Ref<ZorvikButton> WorldMapBtn() const { return m_btn; }
    /// Whether the player has been taught the button, which from then on belongs to the HUD.
    static bool IsLearnt();
    void UpdateVisibility();
    /// Puts a bouncing "!" on the button.
    void AnnounceNewWorld();

    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinish = {}) override;
    void ResetToHiddenState() override;
    void OnRegister() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnClick();

    Ref<ZorvikButton> m_btn;
    Ref<WorldMapPanel> m_worldMapPanel;
    /// In real seconds.
    double m_lastToggleAt = -1e9;
};

} // namespace Zorvik
