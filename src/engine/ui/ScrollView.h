#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

/// What happens at the ends of the content: it stretches and springs back, stops dead, or has no ends.
enum class ScrollEdges { Elastic, Clamped, Free };

/// Moves its content by dragging, with inertia, on real time. It needs a graphic to be hit, and usually a Mask.
/// Disabling it ends the drag and the inertia.
class ScrollView : public Widget, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetContent() const { return *m_content; }
    bool IsDragging() const { return m_pointer.has_value(); }
    /// The anchored position of the content nearest to that one that keeps it within its ends.
    Vec2 WithinEnds(Vec2 position) const { return position - Overshoot(position); }

    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// Of the content's anchored position, in units per second.
    Vec2 velocity;
    Event<> onDragBegan;
    Event<> onDragEnded;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// 1 on the axes that scroll.
    Vec2 Axes() const { return {m_horizontal, m_vertical}; }
    /// How far an anchored position of the content lies beyond the ends.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float delta);

    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    ScrollEdges m_edges = ScrollEdges::Elastic;
    /// The share of the velocity that is left after a second.
    float m_inertia = 0.135f;

    std::optional<int> m_pointer;
    Vec2 m_grabPoint;
    Vec2 m_grabPosition;
    Vec2 m_lastPosition;
};

} // namespace Zorvik
