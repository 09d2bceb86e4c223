#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class DragAction;
class RectTransform;
class ScrollView;
class UIWorldMapIsland;
class VerticalLayout;

/// The sea chart: an island for each world, in a list that snaps to one of them. It reveals a world that has come
/// within reach.
class WorldMapPanel final : public AUIPanel {
public:
    void Describe(Fields& fields) override;

    bool CanScroll() const;
    void SetCanScroll(bool canScroll);
    bool IsStopped() const { return !m_snapTween.IsPlaying() && !m_scrollIsDragged; }
    Ref<UIWorldMapIsland> GetUIWorldMapIslandAtIndex(int index) const { return m_worldMapIslandArray.at(index); }

    void MoveScrollToCurrentWorldIndex();
    bool HasCompletionAnimation() const;
    void OnFill(bool nowHolding);
    void OnBeginScroll();
    void OnEndScroll();
    void ReduceScrollRectVelocityUntilSnap();
    /// Glides to the nearest island.
    void Snap();
    void OnSnapFinished();

    void OnRegister() override;
    void ResetToHiddenValue() override;

    /// At the end of a reveal.
    static inline StaticEvent<> onNewWorldSetToLocked;
    /// While a lesson has the map, holding an island leaves the scrolling alone.
    bool isInFTUEState = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnEnableCanvas() override;
    Routine ShowCR(float delay, bool instant) override;
    Routine HideCR(float delay, bool instant) override;
    /// Shrinks the chart and its travel until every island is whole on the window.
    void FitToWindow();

    Routine RevealNextWorld();
    void SlowDownTo(Vec2 velocity);
    void AnimateGauges(bool animate) const;
    UIWorldMapIsland& Highlighted() const { return *GetUIWorldMapIslandAtIndex(m_currentHighlightedIndex); }
    int LastIndex() const { return int(m_worldMapIslandArray.size()) - 1; }
    int NearestIndex() const;
    /// The content's y when that island is the one nearest the middle.
    float ScrollOf(int index) const { return -m_islandStep * float(index); }

    std::vector<Ref<UIWorldMapIsland>> m_worldMapIslandArray;
    Ref<ScrollView> m_scrollRect;
    Ref<RectTransform> m_scrollingContainerRectTfm;
    Ref<DragAction> m_scrollRectEndDrag;
    float m_elementHeight = 900;
    Ref<VerticalLayout> m_verticalLayout;
    /// Canvas units kept clear at the top and the bottom of the window, for the bars and the buttons over the chart.
    float m_windowMargin = 0;
    /// The least that the list travels from one island to the next, in canvas units, for a finger to choose one.
    float m_minIslandStep = 160;
    /// How far it travels, in canvas units: a whole island's height when the window has room for it.
    float m_islandStep = 900;

    bool m_scrollIsDragged = false;
    bool m_isSlowingDown = false;
    int m_currentHighlightedIndex = 0;
    /// Whatever moves the list by itself: the slow-down, the snap or the reveal.
    Tween m_snapTween;
};

} // namespace Zorvik
