#pragma once

#include "core/settings/GameConfig.h"
#include "engine/tween/Tween.h"
#include "ui/windows/UICanvasParent.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class CanvasGroup;
class GameAssets;
class GameDatas;
class ZorvikButton;

/// A screen that shows and hides on real time, with a dimmed background and its containers, and blocks clicks
/// meanwhile.
class AUIWindow : public UICanvasParent {
public:
    void Describe(Fields& fields) override;

    bool CanClick() const;
    void SetCanClick(bool canClick);
    /// From the start of a hide, its delay included, to its end.
    bool IsHiding() const { return m_hideRoutine.IsRunning(); }

    /// Each stops a running show or hide. On an inactive object nothing starts.
    void ShowWindow(float delay = 0, bool instant = false);
    void HideWindow(float delay = 0, bool instant = false);
    virtual void Close(float delay = 0, bool instant = false) { HideWindow(delay, instant); }

    void SetModalVisible(bool visible, float duration);
    /// With no duration each container takes its own.
    virtual void SetContainersVisible(bool visible, std::optional<float> duration);
    /// Runs whenever the canvas is switched on, ahead of the show.
    virtual void ResetToHiddenValue();
    virtual void FillLayoutList();
    /// Runs once, when the window manager loads.
    virtual void OnLoad() {}
    virtual bool BackInputAllowed() const { return false; }

    Event<> onWindowOpened;
    Event<> onWindowClosed;

protected:
    static auto& gameConfig() { return GameConfig::current().game; }
    static GameAssets& gameAssets();
    static GameDatas& gameData();

    void OnCreate() override;
    void OnEnableCanvas() override;
    void OnDisableCanvas() override;

    /// A window on the panel routine does not block clicks when its show starts, and gets neither OnShowStarted nor
    /// OnHideStarted.
    virtual bool UsesPanelRoutine() const { return false; }
    /// An override adds its own steps around `co_await AUIWindow::ShowCR(delay, instant)`.
    virtual Routine ShowCR(float delay, bool instant);
    virtual void OnShowStarted() {}
    virtual void OnShowFinished() { SetCanClick(true); }
    virtual Routine HideCR(float delay, bool instant);
    virtual void OnHideStarted() {}
    virtual void OnHideFinished() { onWindowClosed(); }
    /// The middle of a show or hide: moves the modal and the containers, and waits for them unless instant.
    Routine Animate(bool visible, bool instant);

    float m_showDuration = 0.3f;
    float m_hideDuration = 0.3f;

private:
    void StartSequence(RoutineHandle& handle, Routine sequence);
    void StopSequences() const;
    void SetLayoutsEnabled(bool isEnabled) const;

    Ref<SceneObject> m_blockClickGO;
    Ref<CanvasGroup> m_modalCanvasGroup;
    float m_modalFadeDuration = 0.2f;
    bool m_disableLayoutWithCanvas = true;
    bool m_getDisabledLayoutComponents = false;
    std::vector<Ref<Component>> m_childrenLayoutList;
    std::vector<Ref<ARectTransformVisibility>> m_RectTfmVisibilityList;
    bool m_overrideDurations = false;

    /// The modal's alpha when hidden and when shown.
    Vec2 m_modalAlphaOffOn;
    Tween m_modalTween;
    RoutineHandle m_showRoutine;
    RoutineHandle m_hideRoutine;
};

/// A full screen. One is current at a time, and the earlier ones form a history.
class AUIPanel : public AUIWindow {
public:
    /// Runs once, when the window manager registers it.
    virtual void OnRegister() {}

protected:
    void OnHideFinished() override;
};

/// A window over the panel. One is active at a time, and the others wait their turn.
class AUIPopup : public AUIWindow {
protected:
    void OnHideFinished() override;
};

/// A popup that its close button and the back key close.
class AClosablePopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;
    Ref<ZorvikButton> closeButton() const { return m_closeButton; }
    bool BackInputAllowed() const override { return true; }

protected:
    void OnCreate() override;
    virtual void OnCloseButtonPressed() { Close(); }

    Ref<ZorvikButton> m_closeButton;
};

/// Closes its window on a tap beside the content.
class TapOutBtn : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLink() override;
    void OnCreate() override;

private:
    void OnClick();

    Ref<ZorvikButton> m_btn;
    Ref<AUIWindow> m_window;
};

} // namespace Zorvik
