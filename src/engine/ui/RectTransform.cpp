/*
 * Places a rectangle in its parent from anchors, pivot, anchored position and size delta, and
 * converts points between its own space and the screen. OnLink first turns the shorthands of
 * content into those values, and until it has run Place does nothing. Afterwards each setter
 * stores its value and calls Place, which works out size and local position and goes on to the
 * child rectangles if the rectangle changed. A local position that is set directly takes the
 * opposite way, back into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <stdexcept>

namespace Zorvik {
namespace {

constexpr const char* kNeedsRect = "an interface component needs an object with a `rect`";

// Leans on the order of the enumerators: the first nine match Alignment one for one, and rows and
// columns are counted from the first of their kind.
Rect AreaOf(Anchor anchor) {
    if (anchor < Anchor::Fill)
        return {ToPoint(Alignment(anchor)), ToPoint(Alignment(anchor))};
    if (anchor == Anchor::Fill)
        return {Vec2(0), Vec2(1)};
    if (anchor < Anchor::LeftColumn) {
        // TopRow gives 1, MiddleRow 0.5 and BottomRow 0, as y points up.
        const float y = 1 - 0.5f * float(int(anchor) - int(Anchor::TopRow));
        return {{0, y}, {1, y}};
    }
    const float x = 0.5f * float(int(anchor) - int(Anchor::LeftColumn));
    return {{x, 0}, {x, 1}};
}

// An object under no canvas counts as on the screen, where world positions are taken as pixels.
bool IsInWorld(const SceneObject& object) {
    const Canvas* root = Canvas::RootOf(object);
    return root && root->mode == CanvasMode::World;
}

} // namespace

// Reads the enumerators as three rows of three from the top left: TopRight is 2, so column 2 and
// row 0 give (1, 1), and BottomLeft is 6, which gives (0, 0).
Vec2 ToPoint(Alignment alignment) {
    const int column = int(alignment) % 3;
    const int row = int(alignment) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

void RectTransform::Describe(Fields& fields) {
    Transform::Describe(fields);
    fields("anchor", m_anchor);
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("position", m_position);
    fields("size", m_size);
    fields("margin", m_margin);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    m_size = size;
    Place();
}

void RectTransform::FillParent() {
    m_position = Vec2(0);
    m_size = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

// Takes the stretched part off the wanted size: 200 across the whole of a parent 300 wide is
// stored as -100.
void RectTransform::SetSize(int axis, float size) {
    Vec2 delta = SizeDelta();
    delta[axis] = size - ((AnchorMax() - AnchorMin()) * ParentRect().Size())[axis];
    SetSizeDelta(delta);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Ray ray{Vec3(screenPoint, 0), kForward};
    if (IsInWorld(GetObject())) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return std::nullopt;
        ray = camera->ScreenPointToRay(screenPoint);
    }
    // Solves origin + t * direction = position + x * right + y * up for x and y. The third
    // unknown, -t, is dropped. The determinant nears zero when the ray runs along the plane or an
    // axis has no length, and then there is no inverse to use.
    constexpr float kLeastArea = 1e-12f;
    glm::mat3 axes(LocalToWorld());
    axes[2] = ray.direction;
    if (std::abs(glm::determinant(axes)) < kLeastArea)
        return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.origin - Position()));
}

std::optional<Vec2> RectTransform::LocalToScreen(Vec2 localPoint) const {
    const Vec3 point = TransformPoint(Vec3(localPoint, 0));
    if (!IsInWorld(GetObject()))
        return Vec2(point);
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(Vec2(camera->WorldToScreenPoint(point))) : std::nullopt;
}

// Values given in content win over the preset. Without a preset, an object with a size is centred
// and one without fills its parent, so m_size has to be looked at before it gets its default. The
// margin comes after the defaults because ApplyMargin dereferences position and size.
void RectTransform::OnLink() {
    const Rect area = AreaOf(m_anchor.value_or(m_size ? Anchor::Center : Anchor::Fill));
    m_anchorMin = m_anchorMin.value_or(area.min);
    m_anchorMax = m_anchorMax.value_or(area.max);
    m_pivot = m_pivot.value_or(area.Center());
    m_position = m_position.value_or(Vec2(LocalPosition()));
    m_size = SizeDelta();
    if (m_margin)
        ApplyMargin(*m_margin);
    m_anchor.reset();
    m_margin.reset();
    m_isLinked = true;
    Place();
}

void RectTransform::ApplyMargin(const Margins& margin) {
    for (const int axis : {0, 1}) {
        const float low = margin.Low()[axis];
        const float high = margin.High()[axis];
        const float anchor = AnchorMin()[axis];
        float& position = (*m_position)[axis];
        // Stretched: margins of 10 and 30 with the pivot at 0.5 make the size 40 less and move the
        // pivot by -10, so in a parent 100 wide it spans 10 to 70.
        if (anchor != AnchorMax()[axis]) {
            (*m_size)[axis] -= low + high;
            position += LerpUnclamped(low, -high, Pivot()[axis]);
        } else if (anchor == 0 || anchor == 1) {
            // Pinned to an edge: at anchor 0, a size of 50, a pivot of 0.5 and a margin of 10 move
            // the pivot by 35, which leaves the near edge at 10. A pin elsewhere ignores the
            // margin.
            const float overhang = (Pivot()[axis] - anchor) * SizeDelta()[axis];
            position += (anchor == 0 ? low : -high) + overhang;
        }
    }
}

void RectTransform::OnLocalPositionSet() {
    if (m_isLinked)
        m_position = Vec2(LocalPosition()) - AnchorPoint();
}

// Keeping the world pose means deriving the anchored position anew, or Place would move the
// rectangle to its old offset in the new parent.
void RectTransform::OnParentChanged(Keep keep) {
    if (keep == Keep::WorldPose)
        OnLocalPositionSet();
    Place();
}

void RectTransform::OnChildrenChanged() {
    Layout::Invalidate(GetObject());
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    const RectTransform* rect = parent ? Of(*parent) : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

// Shares count from the parent's lower left, which lies at -100 if it is 200 wide with a central
// pivot.
Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::Place() {
    if (!m_isLinked)
        return;
    // A negative delta larger than the anchor area gives a size of zero, not a negative one.
    m_actualSize = glm::max((AnchorMax() - AnchorMin()) * ParentRect().Size() + SizeDelta(), Vec2(0));
    const Vec3 position(AnchorPoint() + AnchoredPosition(), LocalPosition().z);
    if (position != LocalPosition())
        PlaceLocally(position);

    // Children are placed against this rectangle's size and pivot alone, so a mere move ends here.
    if (LocalRect() == m_placedRect)
        return;
    m_placedRect = LocalRect();
    for (const auto& child : GetObject().Children()) {
        if (RectTransform* rect = Of(*child))
            rect->Place();
    }
    Layout::Invalidate(GetObject());
}

RectTransform& Widget::GetRect() const {
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect)
        throw std::logic_error(kNeedsRect);
    return *rect;
}

void Widget::Check(ContentCheck& check) {
    if (!RectTransform::Of(GetObject()))
        check.Error(kNeedsRect);
}

} // namespace Zorvik
