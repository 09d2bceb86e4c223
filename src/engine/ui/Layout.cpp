/*
 * Sizes and places objects in rows and columns, in batches rather than at each change.
 * Layout::Invalidate climbs from a changed object to the outermost one whose layout depends on it
 * and queues that root in PendingLayouts. The queue is worked off in the layout phase of the
 * frame, or at once through Layout::Update. A rebuild settles widths for the whole branch and then
 * heights, going from each group down to its children, since a group can only share out a size
 * that it already has.
 */
#include "engine/ui/Layout.h"

#include "engine/Engine.h"

namespace Zorvik {
namespace {

/// Sizes closer than this are the same, so that rounding cannot keep a layout busy.
constexpr float kSameSize = 1e-3f;
/// Layouts that feed each other for ever go on in the next frame.
constexpr ptrdiff_t kMaxRebuildsPerFrame = 4096;

/// Null if a layout group passes the object over.
RectTransform* AsLaidOut(const SceneObject& child) {
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    return child.IsActive() && !(element && element->IsIgnored()) ? RectTransform::Of(child) : nullptr;
}

bool IsInGroup(const SceneObject& object) {
    return object.Parent() && FindEnabled<LayoutGroup>(*object.Parent()) && AsLaidOut(object);
}

/// The size of its content, if a SizeFitter asks for that.
std::optional<float> FittedSize(const SceneObject& object, int axis) {
    const SizeFitter* fitter = FindEnabled<SizeFitter>(object);
    const ContentSize* content = fitter && fitter->Fits(axis) ? FindEnabled<ContentSize>(object) : nullptr;
    return content ? std::optional(content->PreferredSize(axis)) : std::nullopt;
}

// A share of 0 means that the child takes none of the room left over.
float FlexibleShare(const RectTransform& child, int axis) {
    const LayoutElement* element = FindEnabled<LayoutElement>(child.GetObject());
    return element ? element->Flexible()[axis] : 0;
}

/// What a child takes before the room that is left over is shared out.
float WantedSize(const RectTransform& child, int axis) {
    // Negative sizes mean not set. A preferred size comes first, then the fitted content, then the
    // object's own size; the least size bounds them all. With a least size of 30 and nothing else
    // the answer is 30, because the child's own size no longer counts once the element drives it.
    const LayoutElement* element = FindEnabled<LayoutElement>(child.GetObject());
    const float least = element ? element->MinSize()[axis] : -1;
    if (element && element->PreferredSize()[axis] >= 0)
        return std::max(least, element->PreferredSize()[axis]);
    const bool isDriven = least >= 0 || FlexibleShare(child, axis) > 0;
    return std::max(least, FittedSize(child.GetObject(), axis).value_or(isDriven ? 0 : child.SizeDelta()[axis]));
}

void Resize(RectTransform& rect, int axis, float size) {
    if (std::abs(rect.Size()[axis] - size) > kSameSize)
        rect.SetSize(axis, size);
}

/// `start` is the child's left or top edge, measured rightward or downward from the group's top left.
void PlaceChild(RectTransform& child, int axis, float start, float size) {
    // Pins both anchors to the group's top left, from where y runs upward, so downward distances
    // turn negative: a start of 10, a size of 40 and a pivot of 0.5 give -10 - 20 = -30. The
    // position on the other axis is kept.
    child.SetAnchors({0, 1}, {0, 1});
    Resize(child, axis, size);
    Vec2 position = child.AnchoredPosition();
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

/// The group's paddings and alignment, measured like that.
float LeadingPadding(const Margins& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}

// The share of unused room that goes before the children: 0 at the left or top, 1 at the right or
// bottom.
float Lean(Alignment alignment, int axis) {
    return axis == 0 ? ToPoint(alignment).x : 1 - ToPoint(alignment).y;
}

// The group goes first, because it sets the sizes that the groups under it share out. The descent
// ends at an object without a group; a group further down is a root of its own, just as Invalidate
// sees it.
void ArrangeBranch(const SceneObject& object, int axis) {
    const LayoutGroup* group = FindEnabled<LayoutGroup>(object);
    if (!group)
        return;
    group->Arrange(axis);
    for (const auto& child : object.Children()) {
        if (AsLaidOut(*child))
            ArrangeBranch(*child, axis);
    }
}

/// The outermost objects whose layout has to be redone.
class PendingLayouts : public Object {
public:
    PendingLayouts() { Engine::Get().On(FramePhase::Layout).Add(this, &PendingLayouts::Rebuild); }

    void Add(RectTransform& root) {
        // Searches only from the root in progress onward, so a root that is already finished can
        // be queued again in the same pass.
        if (std::find(m_roots.begin() + m_doneCount, m_roots.end(), &root) == m_roots.end())
            m_roots.emplace_back(root);
    }

    void Rebuild() {
        // The size is read anew on each round, because a rebuild may append roots.
        for (; m_doneCount < std::ssize(m_roots) && m_doneCount < kMaxRebuildsPerFrame; ++m_doneCount) {
            // The root may have gone since it was queued.
            if (RectTransform* root = m_roots[m_doneCount].Get())
                RebuildRoot(*root);
        }
        // Drops what is done and keeps the roots beyond the limit at the front of the queue for
        // next time.
        m_roots.erase(m_roots.begin(), m_roots.begin() + std::exchange(m_doneCount, 0));
    }

private:
    /// Widths first, because the height of a text depends on its width.
    static void RebuildRoot(RectTransform& root) {
        for (const int axis : {0, 1}) {
            // Only the root fits itself here, before its group shares out that size; the objects
            // under it get their sizes from the groups above them.
            if (FittedSize(root.GetObject(), axis))
                Resize(root, axis, WantedSize(root, axis));
            ArrangeBranch(root.GetObject(), axis);
        }
    }

    std::vector<Ref<RectTransform>> m_roots;
    /// The root being rebuilt still counts as pending, so the changes that it makes do not queue it again.
    ptrdiff_t m_doneCount = 0;
};

} // namespace

void Layout::Invalidate(const SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return;
    const SceneObject* root = &object;
    // A change of size in a child can move its siblings and change the size of the group, and so
    // on upward, so the climb goes on for as long as a group lays the object out.
    while (IsInGroup(*root))
        root = root->Parent();
    RectTransform* rect = RectTransform::Of(*root);
    if (rect && (FindEnabled<LayoutGroup>(*root) || FindEnabled<SizeFitter>(*root)))
        Engine::Get().System<PendingLayouts>().Add(*rect);
}

void Layout::Update() {
    Engine::Get().System<PendingLayouts>().Rebuild();
}

void LayoutWidget::Invalidate() const {
    Layout::Invalidate(GetObject());
    // The change may be that the group above has lost this object.
    if (const SceneObject* parent = GetObject().Parent())
        Layout::Invalidate(*parent);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", m_padding);
    fields("spacing", m_spacing);
    fields("alignment", m_alignment);
    fields("stretch", m_stretch);
    fields("expand", m_expand);
    fields("reverse", m_reverse);
}

void LayoutGroup::SetPadding(const Margins& padding) {
    m_padding = padding;
    Invalidate();
}

void LayoutGroup::SetSpacing(float spacing) {
    m_spacing = spacing;
    Invalidate();
}

float LayoutGroup::PreferredSize(int axis) const {
    // Empty until the first child, so that spacing only goes between children. Children of 30 and
    // 50 with a spacing of 10 and paddings of 5 make 100 along the group's axis and 60 across it.
    std::optional<float> total;
    for (const auto& child : GetObject().Children()) {
        const RectTransform* rect = AsLaidOut(*child);
        if (!rect)
            continue;
        const float size = WantedSize(*rect, axis);
        total = !total ? size : axis == m_axis ? *total + m_spacing + size : std::max(*total, size);
    }
    return total.value_or(0) + m_padding.Total()[axis];
}

void LayoutGroup::Arrange(int axis) const {
    if (axis == m_axis)
        ArrangeAlong();
    else
        ArrangeAcross();
}

void LayoutGroup::ArrangeAlong() const {
    const auto& children = GetObject().Children();
    // With m_expand the children start from nothing and have equal shares, so they all end up the
    // same size, whatever they want.
    const auto baseOf = [this](const RectTransform& child) { return m_expand ? 0 : WantedSize(child, m_axis); };
    const auto shareOf = [this](const RectTransform& child) { return m_expand ? 1 : FlexibleShare(child, m_axis); };

    // One spacing is added in advance because the loop takes one off for each child, while n
    // children have n - 1 gaps. A width of 200 with paddings of 10, a spacing of 10 and children
    // of 50 and 30 leaves 90 to spare.
    float spare = GetRect().Size()[m_axis] - m_padding.Total()[m_axis] + m_spacing;
    float shares = 0;
    for (const auto& child : children) {
        if (const RectTransform* rect = AsLaidOut(*child)) {
            spare -= baseOf(*rect) + m_spacing;
            shares += shareOf(*rect);
        }
    }
    // Children are not shrunk when room is short: the shares then get nothing and the children run
    // over the group's edge, on the side that the alignment leaves open.
    const float perShare = shares > 0 ? std::max(spare, 0.0f) / shares : 0;
    float start = LeadingPadding(m_padding, m_axis) + (spare - perShare * shares) * Lean(m_alignment, m_axis);
    for (size_t i = 0; i < children.size(); ++i) {
        // In reverse the last child comes first, while the positions still run from the left or
        // top.
        if (RectTransform* rect = AsLaidOut(*children[m_reverse ? children.size() - 1 - i : i])) {
            const float size = baseOf(*rect) + perShare * shareOf(*rect);
            PlaceChild(*rect, m_axis, start, size);
            start += size + m_spacing;
        }
    }
}

void LayoutGroup::ArrangeAcross() const {
    const int axis = 1 - m_axis;
    const float room = GetRect().Size()[axis] - m_padding.Total()[axis];
    for (const auto& child : GetObject().Children()) {
        if (RectTransform* rect = AsLaidOut(*child)) {
            // A child narrower than the room is aligned in it: 40 in 100 at the centre starts 30
            // after the padding.
            const float size = m_stretch || FlexibleShare(*rect, axis) > 0 ? room : WantedSize(*rect, axis);
            PlaceChild(*rect, axis, LeadingPadding(m_padding, axis) + (room - size) * Lean(m_alignment, axis), size);
        }
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields("minSize", m_minSize);
    fields("preferredSize", m_preferredSize);
    fields("flexible", m_flexible);
    fields("ignore", m_ignore);
}

void LayoutElement::SetMinSize(Vec2 size) {
    m_minSize = size;
    Invalidate();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    m_preferredSize = size;
    Invalidate();
}

void LayoutElement::SetIgnored(bool isIgnored) {
    // Once ignored, the object no longer counts as part of the group, so the climb from it stops
    // at once; the group closes the gap because Invalidate also starts from the parent.
    m_ignore = isIgnored;
    Invalidate();
}

void SizeFitter::Describe(Fields& fields) {
    fields("width", m_width);
    fields("height", m_height);
}

} // namespace Zorvik
