#pragma once

#include "engine/ui/RectTransform.h"

namespace Zorvik {

/// Layout is redone late in a frame, and only where something has changed.
namespace Layout {

/// Notes that the object's size or content has changed. Widgets call this themselves.
void Invalidate(const SceneObject& object);
/// Does now what is pending, for code that needs the result in the same frame.
void Update();

} // namespace Layout

/// A component that knows how much room its content needs.
class ContentSize {
public:
    /// Axis 0 is the width. The height is for the present width.
    virtual float PreferredSize(int axis) const = 0;

protected:
    ~ContentSize() = default;
};

/// A widget that changes the layout by being switched on or off.
class LayoutWidget : public Widget {
protected:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate() const;
};

/// Lines up its active children. Each keeps its own size unless it has a LayoutElement or a SizeFitter, or the group
/// stretches or expands it.
class LayoutGroup : public LayoutWidget, public ContentSize {
public:
    void Describe(Fields& fields) override;

    const Margins& Padding() const { return m_padding; }
    float Spacing() const { return m_spacing; }
    void SetPadding(const Margins& padding);
    void SetSpacing(float spacing);

    float PreferredSize(int axis) const override;
    /// Sizes and places the children on one axis.
    void Arrange(int axis) const;

protected:
    explicit LayoutGroup(int axis) : m_axis(axis) {}

private:
    void ArrangeAlong() const;
    void ArrangeAcross() const;

    int m_axis;
    Margins m_padding;
    float m_spacing = 0;
    Alignment m_alignment = Alignment::Center;
    /// Children take the whole breadth.
    bool m_stretch = false;
    /// Children share the whole length equally.
    bool m_expand = false;
    /// From the right, or from the bottom.
    bool m_reverse = false;
};

/// From left to right.
class HorizontalLayout : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(0) {}
};

/// From the top down.
class VerticalLayout : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(1) {}
};

/// What its object asks of the group above it. A negative size asks nothing on that axis.
class LayoutElement : public LayoutWidget {
public:
    void Describe(Fields& fields) override;

    Vec2 MinSize() const { return m_minSize; }
    Vec2 PreferredSize() const { return m_preferredSize; }
    /// Its share of the room that is left over.
    Vec2 Flexible() const { return m_flexible; }
    bool IsIgnored() const { return m_ignore; }
    void SetMinSize(Vec2 size);
    void SetPreferredSize(Vec2 size);
    void SetIgnored(bool isIgnored);

private:
    Vec2 m_minSize{-1};
    Vec2 m_preferredSize{-1};
    Vec2 m_flexible;
    bool m_ignore = false;
};

/// Sizes its object to the text or layout group on it.
class SizeFitter : public LayoutWidget {
public:
    void Describe(Fields& fields) override;

    bool Fits(int axis) const { return axis == 0 ? m_width : m_height; }

private:
    bool m_width = false;
    bool m_height = false;
};

} // namespace Zorvik
