/*
 * Walks the objects under a canvas in drawing order and hands those with a rectangle to one of
 * five visitors, which paint, measure, list, test for full cover or find what a pointer hits.
 * WalkLayer first gathers the groups above the canvas; Walk then carries fades, input blocking and
 * the chain of masks down by value, so that one branch cannot affect its siblings. A visitor needs
 * a Wants, a Visit and a shift, which Walk applies to the masks. Results stay in the visitor, or
 * in the batch or list that it refers to.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/base/Log.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RoundedImage.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// What an object inherits from those above it.
struct Inherited {
    void Apply(const CanvasGroup* group) {
        if (!group)
            return;
        // Clamped so that a group above 1 cannot undo a fade further up: 0.5 and then 2 give 0.5,
        // not 1.
        alpha *= Clamp01(group->alpha);
        blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
    }

    float alpha = 1;
    bool blocksRaycasts = true;
    bool hasRaycaster = false;
    const ClipArea* clip = nullptr;
};

// Its length is the area that a unit square of the object covers in the world: 6 for a scale of 2
// by 3, and 0 once either axis is flattened.
Vec3 NormalOf(const Mat4& toWorld) {
    return glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
}

ClipArea ClipOf(const Mask& mask, const ClipArea* outer, const Mat4& shift) {
    const RectTransform& rect = mask.GetRect();
    Mat4 toWorld = shift * rect.LocalToWorld();
    // Only the plane of the mask matters, so the unit normal takes the place of its third axis.
    // With a scale of (2, 3, 0) the matrix would have no inverse; with the normal its determinant
    // is 6. Walk has already turned away a zero normal, which could not be normalised.
    toWorld[2] = Vec4(glm::normalize(NormalOf(toWorld)), 0);
    ClipArea clip{glm::inverse(toWorld), rect.LocalRect(), mask.radius.value_or(0), outer};
    const Ref<RoundedImage> shape = mask.GetComponent<RoundedImage>();
    // A radius set on the mask wins over the shape, even a radius of 0.
    if (shape && !mask.radius) {
        clip.rect = shape->FaceRect();
        clip.radius = shape->FaceRadius();
    }
    return clip;
}

/// Calls `visitor.Visit` for the objects in drawing order, and skips the branches that `visitor.Wants` turns down.
template <class Visitor>
void Walk(const SceneObject& object, const Canvas& layer, Inherited state, Visitor& visitor) {
    // An object squashed to a line or a point shows nothing, and a mask on it would have no
    // inverse.
    if (!object.IsActive() || SqrLength(NormalOf(object.GetTransform().LocalToWorld())) == 0)
        return;
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        // The canvas that the walk began with is exempt from both tests, so one that is sorted on
        // its own can still be walked as a layer.
        if (canvas != &layer && (!canvas->IsEnabled() || canvas->overrideSorting))
            return;
        // Replaced rather than combined: objects under a nested canvas take input only if that
        // canvas has a Raycaster of its own.
        state.hasRaycaster = FindEnabled<Raycaster>(object) != nullptr;
    }
    state.Apply(FindEnabled<CanvasGroup>(object));
    if (!visitor.Wants(state))
        return;

    // Lives in this call's frame, which outlasts the walk through the children that point to it.
    // The pointer must not be kept for longer.
    ClipArea clip;
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const Mask* mask = FindEnabled<Mask>(object);
        // Comes before the mask joins the chain, so a mask cuts its children but not the graphics
        // of its own object.
        visitor.Visit(*rect, state, !mask || mask->showGraphic);
        if (mask) {
            clip = ClipOf(*mask, state.clip, visitor.shift);
            state.clip = &clip;
        }
    }
    for (const auto& child : object.Children())
        Walk(*child, layer, state, visitor);
}

template <class Visitor>
void WalkLayer(const Canvas& layer, Visitor& visitor) {
    Inherited state;
    // Fades and blocking from above hold even for a canvas that is sorted on its own. Masks above
    // it are not gathered, so they do not cut it.
    for (const SceneObject* above = layer.GetObject().Parent(); above; above = above->Parent())
        state.Apply(FindEnabled<CanvasGroup>(*above));
    Walk(layer.GetObject(), layer, state, visitor);
}

Graphic* AsEnabledGraphic(Component& component) {
    return component.IsEnabled() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

struct Paint {
    static bool Wants(const Inherited& state) { return state.alpha > 0; }

    void Visit(const RectTransform& rect, const Inherited& state, bool isShown) const {
        if (!isShown)
            return;
        const Mat4 toWorld = shift * rect.LocalToWorld();
        // Painted before the object's graphics, so that it lies under them. It has no maskable
        // flag to ask, so the masks cut it in any case.
        if (const SoftShadow* shadow = FindEnabled<SoftShadow>(rect.GetObject())) {
            Painter painter(batch, toWorld, pixelsPerWorldUnit, state.clip);
            painter.alpha = state.alpha;
            shadow->Paint(painter);
        }
        for (const auto& component : rect.GetObject().Components()) {
            Graphic* graphic = AsEnabledGraphic(*component);
            if (!graphic)
                continue;
            // Each graphic gets its own painter, because clip, fade and grey scale can differ
            // between the graphics of one object.
            Painter painter(batch, toWorld, pixelsPerWorldUnit, graphic->maskable ? state.clip : nullptr);
            painter.alpha = state.alpha * Clamp01(graphic->renderAlpha);
            painter.greyScale = graphic->greyScale;
            Guarded(graphic, [&] { graphic->Paint(painter); });
        }
    }

    UiBatch& batch;
    float pixelsPerWorldUnit;
    Mat4 shift;
};

struct Measure {
    static bool Wants(const Inherited& state) { return state.alpha > 0; }

    // Masks are left out of account, so the area can be larger than what is seen.
    void Visit(const RectTransform& rect, const Inherited& /*state*/, bool isShown) {
        if (!isShown)
            return;
        // What each graphic paints, which is more than its rectangle for a text that runs over it.
        for (const auto& component : rect.GetObject().Components()) {
            const Graphic* graphic = AsEnabledGraphic(*component);
            if (!graphic || graphic->renderAlpha <= 0)
                continue;
            const Rect local = graphic->PaintedRect();
            for (const Vec2 corner :
                 {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
                if (const std::optional<Vec2> pixel = view.PixelOf(rect.TransformPoint(Vec3(corner, 0)))) {
                    area.min = glm::min(area.min, *pixel);
                    area.max = glm::max(area.max, *pixel);
                }
            }
        }
    }

    const View& view;
    // Inside out at first, so that the first point sets both ends; it stays so if nothing is
    // painted.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Walk reads this for the masks; the identity leaves them where they are.
    Mat4 shift{1.0f};
};

/// The corners of a rectangle of its own space in pixels, in order round, and the area around those in front of the
/// eye; min above max if there are none.
std::pair<std::array<Vec2, 4>, Rect> PixelArea(const Mat4& toWorld, const Rect& local, const View* view) {
    std::array<Vec2, 4> corners{local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)};
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Vec2& corner : corners) {
        const Vec3 point(toWorld * Vec4(corner, 0, 1));
        // Without a view, world x and y are taken as pixels.
        if (const std::optional<Vec2> pixel = view ? view->PixelOf(point) : std::optional(Vec2(point))) {
            corner = *pixel;
            area.min = glm::min(area.min, *pixel);
            area.max = glm::max(area.max, *pixel);
        }
    }
    return {corners, area};
}

// Areas that do not meet give min above max: 0 to 10 and 20 to 30 make 20 to 10. Further
// intersections cannot turn that back.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

struct List {
    static bool Wants(const Inherited& state) { return state.alpha > 0; }

    void Visit(const RectTransform& rect, const Inherited& state, bool isShown) const {
        if (!isShown)
            return;
        const Rect everywhere{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
        Rect clip = everywhere;
        // Each mask counts as the upright box around its corners in pixels, without its radius or
        // tilt. Inverting fromWorld recovers the matrix that ClipOf made, and `up` moves the box
        // along with the graphics.
        for (const ClipArea* outer = state.clip; outer; outer = outer->outer) {
            const Rect area = PixelArea(glm::inverse(outer->fromWorld), outer->rect, view).second;
            clip = Intersection(clip, {area.min + up, area.max + up});
        }
        for (const auto& component : rect.GetObject().Components()) {
            const Graphic* graphic = AsEnabledGraphic(*component);
            if (!graphic || graphic->renderAlpha <= 0)
                continue;
            auto [corners, area] = PixelArea(rect.LocalToWorld(), graphic->PaintedRect(), view);
            for (Vec2& corner : corners)
                corner += up;
            list.push_back({graphic,
                            corners,
                            {area.min + up, area.max + up},
                            graphic->maskable ? clip : everywhere,
                            state.alpha * Clamp01(graphic->renderAlpha)});
        }
    }

    const View* view;
    std::vector<PaintedGraphic>& list;
    /// In pixels.
    Vec2 up;
    Mat4 shift{1.0f};
};

/// Pixels by which an opaque edge may fall short of the area and still count as covering it: its paint fills a pixel
/// whose centre it covers.
constexpr float kCoverTolerance = 0.01f;

/// Whether a point lies in a convex shape whose corners go round, either way.
bool IsInside(const std::array<Vec2, 4>& corners, Vec2 point) {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < corners.size(); ++i) {
        // Dividing the cross product by the edge's length makes `side` a distance: for the edge
        // from (0, 0) to (10, 0) and the point (5, 2) it is 20 / 10 = 2.
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const float length = glm::length(edge);
        if (length <= 0)
            return false;
        // How far the point lies to the left of the edge, in pixels.
        const float side = (edge.x * (point.y - corners[i].y) - edge.y * (point.x - corners[i].x)) / length;
        least = std::min(least, side);
        most = std::max(most, side);
    }
    // Corners that go anticlockwise have the inside on their left, those that go clockwise on
    // their right. A point 0.005 pixels outside still counts.
    return least >= -kCoverTolerance || most <= kCoverTolerance;
}

// Fades can only lower the alpha on the way down, so a branch below 1 holds nothing opaque and is
// skipped whole. One graphic has to cover the area by itself; several that do so together do not
// count.
struct Cover {
    /// What fades may let through what lies under it.
    static bool Wants(const Inherited& state) { return state.alpha >= 1; }

    void Visit(const RectTransform& rect, const Inherited& state, bool isShown) {
        if (!isShown || covers)
            return;
        for (const auto& component : rect.GetObject().Components()) {
            const Graphic* graphic = AsEnabledGraphic(*component);
            const std::optional<Rect> opaque =
                graphic && graphic->renderAlpha >= 1 ? graphic->OpaqueRect() : std::nullopt;
            // A mask above it could cut it.
            if (!opaque || (graphic->maskable && state.clip))
                continue;
            const std::array<Vec2, 4> corners = PixelArea(rect.LocalToWorld(), *opaque, nullptr).first;
            // The shape is convex, so if it holds the four corners of the area it holds all that
            // lies between them.
            covers = std::ranges::all_of(
                std::array{area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)},
                [&](Vec2 point) { return IsInside(corners, point); });
            if (covers)
                return;
        }
    }

    Rect area;
    bool covers = false;
    Mat4 shift{1.0f};
};

// Looks at neither fades nor showGraphic: a transparent graphic, or that of a hidden mask, can
// still be hit.
struct Hit {
    static bool Wants(const Inherited& state) { return state.blocksRaycasts; }

    Mat4 shift{1.0f};

    static bool IsInside(const ClipArea* clip, Vec3 point) {
        // Goes outward through the chain: the point has to lie in the rectangle of each mask. The
        // radius is not looked at.
        return !clip || (clip->rect.Contains(clip->fromWorld * Vec4(point, 1)) && IsInside(clip->outer, point));
    }

    void Visit(const RectTransform& rect, const Inherited& state, bool /*isShown*/) {
        // Tested here rather than in Wants, because a nested canvas further down may have a
        // Raycaster of its own.
        if (!state.hasRaycaster)
            return;
        for (const auto& component : rect.GetObject().Components()) {
            Graphic* graphic = AsEnabledGraphic(*component);
            if (!graphic || !graphic->raycastTarget)
                continue;
            const std::optional<Vec2> point = rect.ScreenToLocal(screenPoint);
            if (!point || !graphic->Covers(*point))
                continue;
            // Later graphics are drawn over earlier ones, so the last match is the frontmost.
            if (!graphic->maskable || IsInside(state.clip, rect.TransformPoint(Vec3(*point, 0))))
                frontmost = graphic;
        }
    }

    Vec2 screenPoint;
    Graphic* frontmost = nullptr;
};

} // namespace

void PaintCanvas(const Canvas& canvas, UiBatch& batch, float pixelsPerWorldUnit, Vec3 shift) {
    Paint paint{batch, pixelsPerWorldUnit, glm::translate(Mat4(1.0f), shift)};
    WalkLayer(canvas, paint);
}

Rect PaintedArea(const Canvas& canvas, const View& view) {
    Measure measure{view};
    WalkLayer(canvas, measure);
    return measure.area;
}

void ListPainted(const Canvas& canvas, const View* view, std::vector<PaintedGraphic>& list, Vec2 shift) {
    List lister{view, list, shift};
    WalkLayer(canvas, lister);
}

bool CoversOpaquely(const Canvas& canvas, const Rect& screenArea) {
    // No view is involved, so the canvas's world x and y have to be screen pixels for the answer
    // to hold.
    Cover cover{screenArea};
    WalkLayer(canvas, cover);
    return cover.covers;
}

Graphic* HitCanvas(const Canvas& canvas, Vec2 screenPoint) {
    Hit hit{.screenPoint = screenPoint};
    WalkLayer(canvas, hit);
    return hit.frontmost;
}

} // namespace Zorvik
