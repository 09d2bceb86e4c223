#pragma once

#include "ui/windows/AUITopCanvas.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {

/// An empty popup to try things out in.
class DebugPopup final : public AClosablePopup {
public:
    /// It has nothing to set up.
    void Init() const {}

private:
    bool UsesPanelRoutine() const override { return true; }
};

/// A bar of cheats. It removes itself as soon as it is created, so that no player ever meets it.
class CheatMenuTopCanvas final : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;

    /// It has nothing to set up.
    void Init() const {}
    void InitContent();
    void AddCheatBtn(std::string_view title, const Callback<>& onClickAction) const;

private:
    void OnCreate() override { DestroyObject(); }

    Ref<Transform> m_viewTfm;
    Ref<ZorvikButton> m_cheatBtnPrefab;
};

/// Turns something for ever, to judge by eye how smooth the frames are.
class RotateBenchmark final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Transform> m_rotateTFM;
    /// Where it stood at the start.
    Vec3 m_rotateEuler;
    /// Seconds per turn.
    float m_rotationTime = 1;
    bool m_xAxis = false;
    bool m_yAxis = false;
    bool m_zAxis = false;
};

} // namespace Zorvik
