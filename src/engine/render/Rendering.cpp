/*
 * Draws a frame: shadow changes are tracked first, then each camera is drawn in order into its own
 * target or the shared frame, and the overlay comes last. One FrameRenderer, held by the engine,
 * keeps the frame target, draw list and statistics between frames. The static functions at the end
 * are the way in, and capturing goes through the same drawing.
 */
#include "engine/render/Rendering.h"

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ground.h"
#include "engine/render/KeptInSight.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <chrono>
#include <ctime>

namespace Zorvik {
namespace {

constexpr Color kBackgroundWithoutCamera = Color::FromRgb(0x2A2145);

/// Times the stages of a frame, when asked to, by waiting for each to be drawn.
class StageClock {
public:
    // Waiting for the graphics card first keeps earlier work out of the first stage.
    void Begin() {
        if (!isOn)
            return;
        times = {};
        Gpu::Finish();
        m_last = Clock::now();
        m_lastProcessor = ProcessorMilliseconds();
    }
    void End(DrawStage stage) {
        if (!isOn)
            return;
        Gpu::Finish();
        const Clock::time_point now = Clock::now();
        const double processor = ProcessorMilliseconds();
        // Costs add up because a stage can end several times in a frame, once per camera or more.
        // Each End charges everything since the previous one.
        times.wall[size_t(stage)] += std::chrono::duration<double, std::milli>(now - m_last).count();
        times.processor[size_t(stage)] += processor - m_lastProcessor;
        m_last = now;
        m_lastProcessor = processor;
    }

    bool isOn = false;
    DrawStageCosts times;

private:
    using Clock = std::chrono::steady_clock;

    // Processor time of the whole process, so all its threads count and it can exceed the time on
    // the wall.
    static double ProcessorMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
    }

    Clock::time_point m_last;
    double m_lastProcessor = 0;
};

/// What drawing keeps from one frame to the next.
class FrameRenderer : public Object {
public:
    static FrameRenderer& Get() { return Engine::Get().System<FrameRenderer>(); }

    const RenderTarget& Draw();

    RenderStatistics statistics;
    StageClock stages;

private:
    void SortCameras();
    void DrawCamera(const Camera& camera, const RenderTarget& target, bool clears);

    std::optional<RenderTarget> m_frame;
    std::vector<Ref<Camera>> m_cameras;
    DrawList m_list;
    std::optional<int> m_lastFrame;
    /// This frame does not follow a drawn one, so it has to be complete by itself.
    bool m_isStill = true;
};

const RenderTarget& FrameRenderer::Draw() {
    stages.Begin();
    Gpu::statistics() = {};
    Gpu::ClearScissor();
    // With frame 10 drawn last, frame 11 follows on, but frame 12 or a second drawing of frame 10
    // is still. An empty m_lastFrame equals no number, so the first frame is still too.
    m_isStill = m_lastFrame != Time::FrameCount() - 1;
    m_lastFrame = Time::FrameCount();
    if (!m_frame || m_frame->size() != Screen::size())
        m_frame.emplace(Screen::size(), Rendering::kSamples);
    // Grounds prepare their shadows per camera later, so all changes have to be reported before
    // that.
    for (const Ref<Renderer>& renderer : RenderScene::Get().renderers())
        renderer->TrackShadow(m_isStill);
    stages.End(DrawStage::Shadows);

    SortCameras();
    bool isBlank = true;
    for (const Ref<Camera>& camera : m_cameras) {
        if (const std::shared_ptr<RenderTarget> target = camera->target()) {
            DrawCamera(*camera, *target, true);
            target->Resolve(camera->keepsDepth);
            stages.End(DrawStage::Resolve);
        } else {
            // Only the first camera on the shared frame clears its colour; later ones draw over
            // what is there.
            DrawCamera(*camera, *m_frame, std::exchange(isBlank, false));
        }
    }
    if (isBlank) {
        m_frame->BindTexture();
        Gpu::Clear(kBackgroundWithoutCamera.ToVec4());
    } else {
        m_frame->Resolve(Camera::Main()->keepsDepth);
    }
    stages.End(DrawStage::Resolve);
    Rendering::onDrawOverlay();
    stages.End(DrawStage::Interface);
    // Copied at the end because the counters are reset at the start of the next drawing.
    statistics = Gpu::statistics();
    return *m_frame;
}

// Inserting after equals keeps cameras of the same order as they were registered: orders 0, 1, 0
// draw as first, third, second.
void FrameRenderer::SortCameras() {
    m_cameras.clear();
    for (const Ref<Camera>& camera : RenderScene::Get().cameras) {
        const auto orderOf = [](const Ref<Camera>& other) { return other->order; };
        m_cameras.insert(std::ranges::upper_bound(m_cameras, camera->order, {}, orderOf), camera);
    }
}

// Gathers once per camera, then draws the list pass by pass; solid things fill the depth buffer
// before anything blended is drawn.
void FrameRenderer::DrawCamera(const Camera& camera, const RenderTarget& target, bool clears) {
    const RenderScene& scene = RenderScene::Get();
    View view = camera.view();
    if (!scene.sights.empty() && Camera::Main().Get() == &camera)
        view.sight = scene.sights.front()->GetSight();
    // Listeners may still pose things here, since Submit reads the transforms only afterwards.
    Rendering::onBeforeDraw(view);
    stages.End(DrawStage::Posing);
    const auto isShown = [&](const auto& component) { return view.layerMask.Contains(component->GetObject().Layer()); };
    for (const Ref<Ground>& ground : scene.grounds) {
        if (isShown(ground))
            ground->Prepare(view, m_isStill);
    }
    stages.End(DrawStage::Shadows);
    m_list.Clear();
    for (const Ref<Renderer>& renderer : scene.renderers()) {
        if (isShown(renderer))
            renderer->Submit(m_list, view);
    }
    stages.End(DrawStage::Gathering);

    target.Bind();
    if (clears)
        Gpu::Clear(camera.background.ToVec4());
    else
        Gpu::ClearDepth();
    m_list.DrawMeshes(MeshStyle::Pass::Solid, view);
    stages.End(DrawStage::Solid);
    m_list.DrawMeshes(MeshStyle::Pass::Outline, view);
    stages.End(DrawStage::Outline);
    // The ground is the dearest surface, so it comes once most of what hides it is there.
    for (const Ref<Ground>& ground : scene.grounds) {
        if (isShown(ground))
            ground->Draw(view);
    }
    stages.End(DrawStage::Ground);
    // Blobs lie just above the ground and blend with it, so they need it drawn already.
    m_list.DrawBlobs(view);
    m_list.DrawMeshes(MeshStyle::Pass::SeeThrough, view);
    m_list.DrawQuads(view, false);
    stages.End(DrawStage::SeeThrough);
    Rendering::onDrawWorldEffects(view);
    stages.End(DrawStage::Particles);
    Rendering::onDrawWorldInterface(view);
    // What shows through everything shows through the bubbles too: the guidance arrow stays readable over them.
    m_list.DrawQuads(view, true);
    stages.End(DrawStage::WorldInterface);
}

// Asking the engine for this system opens a window that is never shown, for the graphics context
// that comes with it.
struct HiddenWindow : Object {
    Window window{WindowOptions{.isHidden = true}};
};

} // namespace

const RenderTarget& Rendering::DrawFrame() {
    return FrameRenderer::Get().Draw();
}

RenderStatistics Rendering::statistics() {
    return FrameRenderer::Get().statistics;
}

void Rendering::TimeStages(bool isTimed) {
    FrameRenderer::Get().stages.isOn = isTimed;
}

const DrawStageCosts& Rendering::stageTimes() {
    return FrameRenderer::Get().stages.times;
}

void Rendering::RequireContext() {
    if (!Gpu::IsAvailable())
        Engine::Get().System<HiddenWindow>();
}

// Gives null without a context, whereas CaptureFrame opens a hidden window for one.
std::shared_ptr<Texture> Rendering::CaptureScreen() {
    return Gpu::IsAvailable() ? std::make_shared<Texture>(CaptureFrame()) : nullptr;
}

Bitmap Rendering::CaptureFrame() {
    RequireContext();
    Bitmap frame = DrawFrame().Read();
    // Blending can leave any alpha in the frame, and a picture of the screen should be opaque.
    for (Bitmap::Pixel& pixel : frame.pixels)
        pixel.a = 255;
    return frame;
}

} // namespace Zorvik
