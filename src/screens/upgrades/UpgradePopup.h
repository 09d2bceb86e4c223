#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class Image;
class OpenUpgradePopupBtn;
class RectTransform;
class ScrollView;
class UpgradeDisplay;
class UpgradeHelperUnlockLine;

/// Where money is spent on the player's statistics and on helpers. Helpers that are newly offered are revealed one by
/// one when it opens.
class UpgradePopup final : public AClosablePopup {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    void OnLoad() override;
    void ResetToHiddenValue() override;

    /// For the popup just opened. With no tab given, the last one stays. Otherwise it brings `target` into view and,
    /// if the player can pay for it, shows a hand on it until the next touch.
    void Init(std::optional<bool> playerTab = {}, const Ref<RectTransform>& target = {},
              bool currencyNeedValidated = false);
    void OnClickPlayerTab() { UpdateTabColorAndStroke(kPlayerTab); }
    void OnClickHelperTab() { UpdateTabColorAndStroke(kHelperTab); }
    /// The next opening shows the player tab, for a hint that leads there; helpers that wait for their reveal wait
    /// for the opening after it, rather than turn the popup away from the hint.
    void SetNextOpeningOnPlayerTab(bool isOnPlayerTab) { m_opensOnPlayerTab = isOnPlayerTab; }
    /// Scrolls until one line is left above that one.
    void ScrollToIndex(int childIndex, float duration);
    /// The same at once, for the line that a mission target is on.
    void ScrollToTarget(const Transform& target);
    void SetHelperScrollEnabled(bool isEnabled) const;
    /// How many rows of this world the player can pay for now.
    int GetPossiblePurchaseCount() const;
    Ref<ZorvikButton> UpgradePlayerCapacity() const { return m_upgradePlayerCapacityButton; }

    /// Raised, and then emptied, when the reveal of an opening ends.
    Event<> OnWorkerRevealCompleted;
    /// The helpers that wait to be revealed, by their place in the registry's workers.
    std::vector<int> newHelperIndexList;

private:
    enum Tab { kPlayerTab, kHelperTab, kTabCount };

    void OnCreate() override;
    Routine ShowCR(float delay, bool instant) override;
    Routine HideCR(float delay, bool instant) override;

    void UpdateTabColorAndStroke(Tab tab);
    void OnRowSetCanClick(bool canClick);
    void OnNewHelperUnlockable();
    void ReorderHelper();
    UpgradeHelperUnlockLine& Line(int helperIndex) const;
    void BeginReveal();
    Routine RevealHelpers(bool shines);
    Routine LockedHelperAppearWhileInPopupCR();
    void ResetScrollPosForScrollAnim(int childIndex);
    /// The position of the list with that many lines above the view, or the nearest one within its ends.
    Vec2 ScrollPosition(int linesAbove) const;

    std::vector<Ref<ZorvikButton>> m_tabButtonArray;
    Ref<OpenUpgradePopupBtn> m_hudOpenBtn;
    std::vector<Ref<Image>> m_tabBackImgArray;
    std::vector<Color> m_tabBackColorOffOnArray;
    Ref<RectTransform> m_tabStrokeTfm;
    Ref<ZorvikButton> m_upgradePlayerCapacityButton;
    std::vector<Ref<SceneObject>> m_tabGOArray;
    std::vector<Ref<UpgradeDisplay>> m_playerUpgradeDisplayArray;
    Ref<UpgradeHelperUnlockLine> m_helperUpgradePrefab;
    Ref<RectTransform> m_helperUpgradeTabTfm;
    /// From the top of one line to the top of the next.
    float m_entryHeight = 60;
    Ref<RectTransform> m_scrollContentRectTfm;
    Ref<ScrollView> m_helperScrollRect;
    bool m_needToClosePopupToUnlockNewHelper = true;
    float m_workerRevealDuration = 0.6f;
    float m_multiWorkerRevealDelay = 0.35f;
    float m_scrollToRevealWorkerDuration = 0.3f;
    float m_delayBetweenScrollAndReveal = 0.2f;

    std::vector<Ref<UpgradeHelperUnlockLine>> m_helperUpgradeDisplayArray;
    std::vector<int> m_childIndexList;
    Tween m_scrollTween;
    RoutineHandle m_lockHelperCR;
    bool m_isRevealing = false;
    bool m_opensOnPlayerTab = false;
};

} // namespace Zorvik
