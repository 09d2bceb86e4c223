#include "engine/ui/CanvasSystem.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiBatch.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// Metres by which the graphics of a world canvas may stick out of its rectangle without being culled early.
constexpr float kOverhang = 1.5f;

bool IsInSight(const Canvas& canvas, const View& view) {
    const RectTransform& rect = canvas.GetRect();
    const float reach = glm::length(rect.Size() * Vec2(rect.WorldScale()));
    return view.layerMask.Contains(canvas.GetObject().Layer()) && view.frustum.Sees(rect.Position(), reach + kOverhang);
}

/// Its root, or null if it or any canvas above it is disabled.
const Canvas* ShowingRoot(const Canvas& canvas) {
    const Canvas* root = &canvas;
    for (const SceneObject* above = canvas.GetObject().Parent(); above; above = above->Parent()) {
        const Ref<Canvas> outer = above->GetComponent<Canvas>();
        if (outer && !outer->IsEnabled())
            return nullptr;
        if (outer)
            root = outer.Get();
    }
    return root;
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
    Rendering::onDrawWorldInterface.Add(this, &CanvasSystem::DrawWorld);
    Rendering::onDrawOverlay.Add(this, &CanvasSystem::DrawScreen);
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Get() {
    return Engine::Get().System<CanvasSystem>();
}

std::span<const CanvasSystem::Layer> CanvasSystem::Layers(const View* view) {
    m_layers.clear();
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || (view && !IsInSight(*canvas, *view)))
            continue;
        const Canvas* root = ShowingRoot(*canvas);
        if (!root || (root != canvas.Get() && !canvas->overrideSorting))
            continue;
        if (root->mode != (view ? CanvasMode::World : CanvasMode::Screen))
            continue;
        const float depth = view ? glm::dot(root->GetTransform().Position() - view->position, view->forward) : 0;
        m_layers.push_back({canvas.Get(), !view || root->alwaysOnTop, depth, m_layers.size()});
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
    for (const Layer& layer : Layers(&view)) {
        Batch().depthTest = !layer.isOnTop;
        PaintCanvas(*layer.canvas, Batch(), PixelsPerMetre(view, layer.canvas->GetTransform().Position()));
    }
    Batch().Flush(view.viewProjection);
}

void CanvasSystem::DrawScreen() {
    Batch().depthTest = false;
    for (const Layer& layer : Layers(nullptr))
        PaintCanvas(*layer.canvas, Batch(), 1);

    const Vec2 size = Screen::size();
    Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // Flattened, so that nothing is clipped for being turned out of the screen's plane.
    projection[2][2] = 0;
    Batch().Flush(projection);
}

UiBatch& CanvasSystem::Batch() {
    if (!m_batch)
        m_batch = std::make_unique<UiBatch>();
    return *m_batch;
}

} // namespace Zorvik
