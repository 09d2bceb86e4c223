#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Margins.h"

#include <optional>

namespace Zorvik {

/// A side, a corner or the middle of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as a share of the rectangle, from its lower left.
Vec2 ToPoint(Alignment alignment);

/// Where a rectangle hangs in its parent. The first nine pin it at a point; the others stretch it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    TopRow,
    MiddleRow,
    BottomRow,
    LeftColumn,
    MiddleColumn,
    RightColumn,
};

/// A transform with a rectangle that is anchored in its parent's, y up. Its local position is that of its pivot. On a
/// screen canvas, world positions are screen pixels.
class RectTransform final : public Transform {
public:
    void Describe(Fields& fields) override;

    /// The corners of the anchor area, as shares of the parent's rectangle.
    Vec2 AnchorMin() const { return m_anchorMin.value_or(Vec2(0.5f)); }
    Vec2 AnchorMax() const { return m_anchorMax.value_or(Vec2(0.5f)); }
    Vec2 Pivot() const { return m_pivot.value_or(Vec2(0.5f)); }
    /// Of the pivot, from the same point of the anchor area.
    Vec2 AnchoredPosition() const { return m_position.value_or(Vec2(0)); }
    /// How much larger than the anchor area it is: the size itself on an axis that is not stretched.
    Vec2 SizeDelta() const { return m_size.value_or(Vec2(0)); }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Makes it cover its parent.
    void FillParent();

    Vec2 Size() const { return m_actualSize; }
    /// Sets the size on one axis (0 is x), whatever the anchors are.
    void SetSize(int axis, float size);
    /// In its own space, where the pivot is at zero.
    Rect LocalRect() const { return {-Pivot() * m_actualSize, (1.0f - Pivot()) * m_actualSize}; }

    /// Between its own space and screen pixels; on a world canvas, through the main camera. Nothing if there is no
    /// camera, or if the rectangle is seen edge-on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> LocalToScreen(Vec2 localPoint) const;
    /// The middle of the rectangle in screen pixels.
    Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()).value_or(Vec2(0)); }

    /// Null for an object with a plain transform.
    static RectTransform* Of(const SceneObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }

protected:
    void OnLink() override;
    void OnLocalPositionSet() override;
    void OnParentChanged(Keep keep) override;
    void OnChildrenChanged() override;

private:
    void ApplyMargin(const Margins& margin);
    Rect ParentRect() const;
    /// Where the pivot is in the parent when the anchored position is zero.
    Vec2 AnchorPoint() const;
    /// Works out the size and local position, here and below.
    void Place();

    // Absent only until linking has filled in what content leaves to the preset.
    std::optional<Vec2> m_anchorMin;
    std::optional<Vec2> m_anchorMax;
    std::optional<Vec2> m_pivot;
    std::optional<Vec2> m_position;
    std::optional<Vec2> m_size;
    // Shorthands of content, folded into the above on linking.
    std::optional<Anchor> m_anchor;
    std::optional<Margins> m_margin;

    Vec2 m_actualSize;
    Rect m_placedRect;
    bool m_isLinked = false;
};

/// A component that needs its object to have a rectangle (`rect:` in content).
class Widget : public Component {
public:
    /// Throws on an object with a plain transform.
    RectTransform& GetRect() const;
    void Check(ContentCheck& check) override;
};

/// The first component of a class, or with an interface, whose own switch is on; null if there is none.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace Zorvik
