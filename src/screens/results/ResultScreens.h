#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class ABtnGroup;
class AnimationSequence;

/// Celebrates a won level, pays for it, and leads to the main panel.
class WinPanel final : public AUIPanel {
public:
    void Describe(Fields& fields) override;

    /// Gives the buttons their gain.
    void Init() const;
    void GoBackToMainPanel() const;
    void ResetToHiddenValue() override;

private:
    void OnCreate() override;
    bool UsesPanelRoutine() const override { return true; }
    Routine ShowCR(float delay, bool instant) override;
    Routine HideCR(float delay, bool instant) override;

    Ref<AnimationSequence> m_titleSequencer;
    Ref<ABtnGroup> m_btnGroup;
};

/// After a lost level: a video returns to the game, and a refusal leads to the main panel.
class LosePopup final : public AUIPopup {
public:
    void Describe(Fields& fields) override;

    /// It has nothing to set up.
    void Init() const {}
    void OnBtnClicked();
    void OnFadeInFinished() { Close(0, true); }
    void ResetToHiddenValue() override;

private:
    void OnCreate() override;
    bool UsesPanelRoutine() const override { return true; }
    Routine ShowCR(float delay, bool instant) override;
    Routine HideCR(float delay, bool instant) override;

    Ref<ABtnGroup> m_btnGroup;
};

} // namespace Zorvik
