#include "engine/ui/CanvasSystem.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBatch.h"

#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>

namespace Zorvik {
namespace {

/// Metres by which the graphics of a world canvas may stick out of its rectangle without being culled early.
constexpr float kOverhang = 1.5f;

bool IsInSight(const Canvas& canvas, const View& view) {
    const RectTransform& rect = canvas.GetRect();
    const float reach = glm::length(rect.Size() * Vec2(rect.WorldScale()));
    return view.layerMask.Contains(canvas.GetObject().Layer()) && view.frustum.Sees(rect.Position(), reach + kOverhang);
}

/// The canvas on an object, looked up among the objects that hold one, sorted; one that holds two is asked.
const Canvas* CanvasOn(const SceneObject& object, std::span<const CanvasSystem::Holder> holders) {
    const auto found = std::ranges::lower_bound(holders, &object, std::less{}, &CanvasSystem::Holder::object);
    if (found == holders.end() || found->object != &object)
        return nullptr;
    return found->canvas ? found->canvas : object.GetComponent<Canvas>().Get();
}

/// The topmost canvas on it or above it.
const Canvas* RootOf(const SceneObject& object, std::span<const CanvasSystem::Holder> holders) {
    const Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const Canvas* canvas = CanvasOn(*above, holders))
            root = canvas;
    }
    return root;
}

/// Its root, or null if it or any canvas above it is disabled.
const Canvas* ShowingRoot(const Canvas& canvas, std::span<const CanvasSystem::Holder> holders) {
    const Canvas* root = &canvas;
    for (const SceneObject* above = canvas.GetObject().Parent(); above; above = above->Parent()) {
        const Canvas* outer = CanvasOn(*above, holders);
        if (outer && !outer->IsEnabled())
            return nullptr;
        if (outer)
            root = outer;
    }
    return root;
}

/// Graphics of the interface that bubbles need not keep clear of: those that cover a good share of the screen, and
/// those too faint to matter.
constexpr float kBackdrop = 0.4f;
constexpr float kFaint = 0.3f;
/// Pixels that a canvas keeps between itself and another.
constexpr float kClearanceGap = 4;
/// How fast a canvas slides to its new place, per second; after a longer look away it is there at once.
constexpr float kClearanceFollow = 12;
constexpr double kClearanceMemory = 0.25;

/// Whether a placed area is the plate that a canvas on the ground of `own` lies on, and so not in its way.
bool IsOwnPlate(const CanvasSystem::Cleared& placed, const SceneObject* own) {
    return own && placed.group == own && placed.clearance == 1;
}

/// Pixels up, or down below zero, that take an area clear of those already placed. With no side given, it is that of
/// the first that it meets, and kept, so that a pile of them is left in one direction.
float WayAround(const Rect& area, std::span<const CanvasSystem::Cleared> placed, int side,
                const SceneObject* own = nullptr) {
    // One moved to the gap from another is clear of it, though the rounding of its pixels may leave it a hair closer:
    // found in the way again, that one would hold it there, over whatever lies beyond.
    constexpr float kNear = kClearanceGap - 0.5f;
    float shift = 0;
    for (size_t move = 0; move <= placed.size(); ++move) {
        const Rect moved{area.min + Vec2(0, shift), area.max + Vec2(0, shift)};
        const auto other = std::ranges::find_if(placed, [&](const CanvasSystem::Cleared& cleared) {
            const Rect& rect = cleared.area;
            return !IsOwnPlate(cleared, own) && Rect{rect.min - kNear, rect.max + kNear}.Overlaps(moved);
        });
        if (other == placed.end())
            break;
        const Rect& rect = other->area;
        if (side == 0)
            side = area.Center().y >= rect.Center().y ? 1 : -1;
        shift = side > 0 ? rect.max.y + kClearanceGap - area.min.y : rect.min.y - kClearanceGap - area.max.y;
    }
    return shift;
}

/// Pixels across and up that take an area that sticks out of a frame inside it.
Vec2 WayInto(const Rect& area, const Rect& frame) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (area.max[axis] > frame.max[axis])
            shift[axis] = frame.max[axis] - area.max[axis];
        if (area.min[axis] + shift[axis] < frame.min[axis])
            shift[axis] = frame.min[axis] - area.min[axis];
    }
    return shift;
}

/// Pixels across and up that keep an area on its way from sticking out of a frame by more than the share `kept` of what
/// it did in the picture before, along each axis on which the place it is on its way to lies inside: it glides into
/// the screen as it glides elsewhere, though it grows or the camera moves, and never back out of it.
Vec2 WayNoFurtherOut(const Rect& shown, const Rect& before, const Rect& meant, const Rect& frame, float kept) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (meant.min[axis] < frame.min[axis] || meant.max[axis] > frame.max[axis])
            continue;
        const float max = frame.max[axis] + std::max(before.max[axis] - frame.max[axis], 0.0f) * kept;
        const float min = frame.min[axis] - std::max(frame.min[axis] - before.min[axis], 0.0f) * kept;
        if (shown.max[axis] > max)
            shift[axis] = max - shown.max[axis];
        if (shown.min[axis] + shift[axis] < min)
            shift[axis] = min - shown.min[axis];
    }
    return shift;
}

/// Whether the place where a canvas is drawn on its way lies over what was placed, where the place it is on its way to
/// does not.
bool IsInWay(const Rect& shown, const Rect& meant, std::span<const CanvasSystem::Cleared> placed,
             const SceneObject* own) {
    const auto isOver = [&](const Rect& area) {
        return std::ranges::any_of(placed, [&](const CanvasSystem::Cleared& other) {
            return !IsOwnPlate(other, own) && other.area.Overlaps(area);
        });
    };
    return isOver(shown) && !isOver(meant);
}

/// Whether an area sticks out of a frame by more than the gap.
bool IsCut(const Rect& area, const Rect& frame) {
    return glm::any(glm::lessThan(area.min, frame.min - kClearanceGap)) ||
           glm::any(glm::greaterThan(area.max, frame.max + kClearanceGap));
}

bool IsWithinHeight(const Rect& area, float up, const Rect& frame) {
    return area.min.y + up >= frame.min.y && area.max.y + up <= frame.max.y;
}

float PixelsPerMetre(const View& view, Vec3 point) {
    const Vec4 here = view.viewProjection * Vec4(point, 1);
    const Vec4 above = view.viewProjection * Vec4(point + view.up, 1);
    return std::abs(above.y - here.y) / std::max(here.w, 1.0f) * 0.5f * float(view.size.y);
}

} // namespace

CanvasSystem::CanvasSystem() : m_screenSize(Screen::size()) {
    Input::OnRead().Add(this, [this] {
        FollowScreen();
        m_pointers.Dispatch();
    });
    Engine::Get().On(FramePhase::Layout).Add(this, &CanvasSystem::FaceCamera);
    Rendering::onBeforeDraw.Add(this, &CanvasSystem::ClearWay);
    Rendering::onDrawWorldInterface.Add(this, &CanvasSystem::DrawWorld);
    Rendering::onDrawOverlay.Add(this, &CanvasSystem::DrawScreen);
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Get() {
    return Engine::Get().System<CanvasSystem>();
}

std::span<const CanvasSystem::Layer> CanvasSystem::Layers(const View* view) {
    m_layers.clear();
    // Every canvas asks the objects above it for theirs: knowing which objects hold one spares searching them all.
    m_holders.clear();
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas)
            m_holders.push_back({&canvas->GetObject(), canvas.Get()});
    }
    std::ranges::sort(m_holders, std::less{}, &Holder::object);
    for (size_t i = 1; i < m_holders.size(); ++i) {
        if (m_holders[i].object == m_holders[i - 1].object)
            m_holders[i].canvas = m_holders[i - 1].canvas = nullptr;
    }
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || (view && !IsInSight(*canvas, *view)))
            continue;
        const Canvas* root = ShowingRoot(*canvas, m_holders);
        if (!root || (root != canvas.Get() && !canvas->overrideSorting))
            continue;
        if (root->mode != (view ? CanvasMode::World : CanvasMode::Screen))
            continue;
        const float depth = view ? glm::dot(root->GetTransform().Position() - view->position, view->forward) : 0;
        const bool isOnTop = !view || root->alwaysOnTop || canvas->alwaysOnTop;
        m_layers.push_back({canvas.Get(), isOnTop, depth, m_layers.size()});
    }
    std::ranges::sort(m_layers, {}, [](const Layer& layer) {
        return std::tuple(layer.isOnTop, layer.canvas->sortOrder, -layer.depth, layer.index);
    });
    return m_layers;
}

void CanvasSystem::FollowScreen() {
    std::erase(m_canvases, nullptr);
    if (std::exchange(m_screenSize, Screen::size()) == Screen::size())
        return;
    for (const Ref<Canvas>& canvas : m_canvases)
        canvas->FitToScreen();
}

void CanvasSystem::FaceCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    constexpr float kSameRotation = 0.999999f;
    const Quat rotation = camera->GetTransform().Rotation();
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (!canvas || !canvas->faceCamera || !canvas->IsActiveAndEnabled())
            continue;
        if (std::abs(glm::dot(canvas->GetTransform().Rotation(), rotation)) < kSameRotation)
            canvas->GetTransform().SetRotation(rotation);
    }
}

void CanvasSystem::DrawWorld(const View& view) {
    const std::span<const Layer> layers =
        std::exchange(m_seenListedIn, -1) == Time::FrameCount() ? m_seen : Layers(&view);
    for (const Layer& layer : layers) {
        const Canvas& canvas = *layer.canvas;
        const Vec3 position = canvas.GetTransform().Position();
        Batch().depthTest = !layer.isOnTop;
        PaintCanvas(canvas, Batch(), PixelsPerMetre(view, position), canvas.ClearanceShift(view));
    }
    Batch().Flush(view.viewProjection);
}

float CanvasSystem::WayUpFor(const Rect& area) const {
    return WayAround(area, m_cleared, 1);
}

void CanvasSystem::ClearWay(const View& view) {
    // First, as it lists the layers of the screen.
    m_cleared.clear();
    if (view.isOnScreen)
        KeepClearOfInterface();
    m_clearing.clear();
    const std::span<const Layer> layers = Layers(&view);
    // The world's interface is drawn with this same view once the world is, with nothing in between that could change
    // which canvases it shows: it takes this list rather than making it again.
    m_seen.assign(layers.begin(), layers.end());
    m_seenListedIn = Time::FrameCount();
    for (const Layer& layer : layers) {
        if (layer.canvas->clearance > 0)
            m_clearing.push_back(&layer);
    }
    std::ranges::sort(m_clearing, {},
                      [](const Layer* layer) { return std::pair(layer->canvas->clearance, layer->index); });

    FindMarks(view);

    const Rect frame = SafeArea::insets->Shrink({Vec2(0), Vec2(view.size)});
    const double now = Time::RealNow();
    for (const Layer* layer : m_clearing) {
        const Canvas& canvas = *layer->canvas;
        const Rect area = PaintedArea(canvas, view);
        const SceneObject* group = RootOf(canvas.GetObject(), m_holders)->GetObject().Parent();
        // What lies on the ground, such as a plate's price and name, lies over its own plate: it keeps clear of all
        // but that, and of the marks on the ground too, as it would read as theirs.
        const SceneObject* own = canvas.faceCamera ? nullptr : group;
        if (own) {
            m_aside.assign(m_cleared.begin(), m_cleared.end());
            m_aside.insert(m_aside.end(), m_marks.begin(), m_marks.end());
        }
        const std::span<const Cleared> placed = own ? std::span<const Cleared>(m_aside) : m_cleared;
        Vec2 shift(0);
        // One out of the screen keeps its place: a way round would only bring it in, cut by the edge.
        const bool isOutOfScreen = view.isOnScreen && !area.Overlaps(frame);
        if (area.min.x <= area.max.x && canvas.clearance > 1 && !isOutOfScreen) {
            shift = view.isOnScreen ? WayInto(area, frame) : Vec2(0);
            const Rect inside{area.min + shift, area.max + shift};
            float up = WayAround(inside, placed, 0, own);
            // A way round that leaves the screen is taken only if the other leaves it too.
            if (view.isOnScreen && !IsWithinHeight(inside, up, frame)) {
                const float other = WayAround(inside, placed, up > 0 ? -1 : 1, own);
                if (IsWithinHeight(inside, other, frame))
                    up = other;
            }
            shift.y += up;
        }
        const double since = now - std::exchange(canvas.m_clearedAt, now);
        const float follow = since > kClearanceMemory ? 1 : std::min(1.0f, float(since) * kClearanceFollow);
        Vec2 gliding = canvas.m_shownShift + (shift - canvas.m_shownShift) * follow;
        const bool isPlaced = area.min.x <= area.max.x && canvas.clearance > 1;
        const Rect meant{area.min + shift, area.max + shift};
        // It glides into the screen and out of it as it does elsewhere, but never back out while its place is inside:
        // one pushed flush against the edge stays flush as the camera moves on, rather than trailing out of the screen
        // by the way it has still to go. Once its own place has left the screen it glides out after it.
        if (view.isOnScreen && isPlaced)
            gliding +=
                WayNoFurtherOut({area.min + gliding, area.max + gliding}, canvas.m_shownArea, meant, frame, 1 - follow);
        // It glides only where it is clear to: out of the way it goes at once. Across the edge of the screen, on its
        // way in or out, it glides through what it passes, as going at once would have it pop in or out whole.
        const Rect shown{area.min + gliding, area.max + gliding};
        const bool isCrossingEdge = view.isOnScreen && (isOutOfScreen || IsCut(shown, frame));
        const bool isInWay = isPlaced && !isCrossingEdge && IsInWay(shown, meant, placed, own);
        canvas.m_shownShift = isInWay ? shift : gliding;
        if (area.min.x <= area.max.x) {
            const Rect drawn{area.min + canvas.m_shownShift, area.max + canvas.m_shownShift};
            if (view.isOnScreen)
                canvas.m_shownArea = drawn;
            m_cleared.push_back({drawn, group, canvas.clearance});
        }
    }
}

void CanvasSystem::FindMarks(const View& view) {
    m_marks.clear();
    const bool isAnyOnGround = std::ranges::any_of(
        m_clearing, [](const Layer* layer) { return !layer->canvas->faceCamera && layer->canvas->clearance > 1; });
    if (!isAnyOnGround)
        return;
    for (const Layer& layer : m_layers) {
        const Canvas& canvas = *layer.canvas;
        if (canvas.clearance != 0 || canvas.faceCamera || canvas.alwaysOnTop)
            continue;
        m_painted.clear();
        ListPainted(canvas, &view, m_painted);
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const PaintedGraphic& graphic : m_painted) {
            // A plain graphic paints nothing, and is there to mark an area; a faint one is on its way in or out.
            if (typeid(*graphic.graphic) != typeid(Graphic) && graphic.alpha * graphic.graphic->color.a < kFaint)
                continue;
            area = {glm::min(area.min, graphic.area.min), glm::max(area.max, graphic.area.max)};
        }
        if (area.min.x < area.max.x && area.min.y < area.max.y)
            m_marks.push_back({area, Canvas::RootOf(canvas.GetObject())->GetObject().Parent()});
    }
}

void CanvasSystem::DrawScreen() {
    Batch().depthTest = false;
    const std::span<const Layer> layers =
        std::exchange(m_screenListedIn, -1) == Time::FrameCount() ? m_onScreen : Layers(nullptr);
    // What lies under a canvas that paints the whole screen opaque would be painted for nothing, as under the loading
    // screen. Only those that cover the game are looked at.
    const Rect screen{Vec2(0), Vec2(Screen::size())};
    size_t first = layers.size();
    while (first > 0 && !(layers[first - 1].canvas->covers && CoversOpaquely(*layers[first - 1].canvas, screen)))
        --first;
    for (const Layer& layer : layers.subspan(first == 0 ? 0 : first - 1))
        PaintCanvas(*layer.canvas, Batch(), 1);

    const Vec2 size = Screen::size();
    Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // Flattened, so that nothing is clipped for being turned out of the screen's plane.
    projection[2][2] = 0;
    Batch().Flush(projection);
}

void CanvasSystem::KeepClearOfInterface() {
    const Vec2 screen(Screen::size());
    const std::span<const Layer> layers = Layers(nullptr);
    // The screen is drawn last in the frame, with nothing in between that could change which canvases it shows.
    m_onScreen.assign(layers.begin(), layers.end());
    m_screenListedIn = Time::FrameCount();
    m_painted.clear();
    for (const Layer& layer : layers) {
        if (!layer.canvas->covers)
            ListPainted(*layer.canvas, nullptr, m_painted);
    }
    for (const PaintedGraphic& graphic : m_painted) {
        const Vec2 size = graphic.area.Size();
        // A backdrop, or an area for the pointer, which paints nothing.
        if (size.x * size.y >= kBackdrop * screen.x * screen.y || typeid(*graphic.graphic) == typeid(Graphic) ||
            graphic.alpha * graphic.graphic->color.a < kFaint)
            continue;
        const Rect shown{glm::max(graphic.area.min, graphic.clip.min), glm::min(graphic.area.max, graphic.clip.max)};
        if (shown.min.x < shown.max.x && shown.min.y < shown.max.y)
            m_cleared.push_back({shown});
    }
}

UiBatch& CanvasSystem::Batch() {
    if (!m_batch)
        m_batch = std::make_unique<UiBatch>();
    return *m_batch;
}

} // namespace Zorvik
