/*
 * Builds, steps and tears down one run of the game. The constructor prepares types and content,
 * Launch builds the first scene, and RunFrame then drives physics, components, routines, tweens
 * and the phase events in one fixed order. The destructor undoes this from the world outwards,
 * with the systems last.
 */
#include "engine/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Heap.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPlayer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zorvik {
namespace {

// Set at the end of the constructor and cleared at the end of the destructor, so Get throws during
// construction but still works while the world and the systems are destroyed.
Engine* s_engine = nullptr;

} // namespace

Engine::Engine(EngineOptions options, Clock& clock)
    : m_options(std::move(options)), m_types(std::make_unique<TypeRegistry>()),
      m_routines(std::make_unique<RoutineScheduler>()), m_tweens(std::make_unique<TweenPlayer>()),
      m_world(std::make_unique<World>()) {
    if (s_engine)
        throw std::logic_error("An engine is already running.");
    PrepareHeap();
    RegisterEngineTypes(*m_types);
    if (m_options.registerTypes)
        m_options.registerTypes(*m_types);
    m_content = std::make_unique<Content>(*m_types, m_options.contentFolders);

    StaticHolder::ResetAll();
    Time::Start(clock);
    Random::Seed(m_options.seed);
    s_engine = this;
}

Engine::~Engine() {
    // Quit goes out while IsShuttingDown is still false and before the world's objects are
    // destroyed.
    m_world->SendQuit();
    m_isShuttingDown = true;
    m_world->DestroyEverything();

    // Routines, tweens, statics and assets may all hold things that a system made.
    m_routines = std::make_unique<RoutineScheduler>();
    m_tweens = std::make_unique<TweenPlayer>();
    StaticHolder::ResetAll();
    m_content.reset();
    // Each system leaves the list before it is destroyed, so its destructor runs while the list
    // holds only older ones.
    while (!m_systems.empty()) {
        const std::unique_ptr<Object> system = std::move(m_systems.back());
        m_systems.pop_back();
    }
    s_engine = nullptr;
}

Engine& Engine::Get() {
    if (!s_engine)
        throw std::logic_error("No engine is running.");
    return *s_engine;
}

std::vector<ContentError> Engine::FindMissingContent() const {
    return m_content->FindMissing(m_options.requiredFiles, "the game cannot run without it");
}

void Engine::RequireContent() const {
    const std::vector<ContentError> missing = FindMissingContent();
    // With three files missing, the text is the first error followed by "(and 2 more)".
    if (!missing.empty())
        throw std::runtime_error(
            fmt::format("{}{}", missing.front().ToString(),
                        missing.size() > 1 ? fmt::format(" (and {} more)", missing.size() - 1) : ""));
}

bool Engine::Launch(std::string_view scene) {
    RequireContent();
    const std::vector<std::string>& scenes = m_content->Project().scenes;
    const std::string name = scene.empty() && !scenes.empty() ? scenes.front() : std::string(scene);
    if (!m_content->LoadScene(name))
        return false;

    m_world->BuildScene(name);
    if (m_options.launchHook)
        Guarded(nullptr, m_options.launchHook);
    m_world->ActivateScene();
    m_world->AdvanceSceneLoad();
    return true;
}

void Engine::RunFrame() {
    using Moment = RoutineScheduler::Moment;
    // The wait comes before the pause check, so a paused engine still keeps to the frame cap.
    Time::WaitForFrame();
    if (m_isPaused)
        return;
    Time::BeginFrame();

    On(FramePhase::Input)();
    m_world->RunStarts();
    // May run several times in a frame or not at all. Routines resume last, so they see the result
    // of the step just simulated.
    while (Time::NextPhysicsStep()) {
        m_world->RunHook(Component::kPhysicsStep);
        On(FramePhase::Physics)();
        m_routines->Resume(Moment::PhysicsStep);
    }
    On(FramePhase::Interpolation)();

    m_world->RunHook(Component::kUpdate);
    m_routines->Resume(Moment::Update);
    m_tweens->Update();
    On(FramePhase::Navigation)();
    On(FramePhase::Animation)();
    m_world->RunHook(Component::kLateUpdate);

    On(FramePhase::CameraRig)();
    On(FramePhase::Particles)();
    On(FramePhase::Audio)();
    On(FramePhase::Layout)();
    On(FramePhase::Draw)();
    m_routines->Resume(Moment::EndOfFrame);
    m_world->FlushDestruction();
    m_world->AdvanceSceneLoad();
}

void Engine::SetPaused(bool isPaused) {
    // The new state is stored before the world hears of it, so a component that asks IsPaused in
    // its handler gets the new answer; setting the same state again sends nothing.
    if (isPaused != std::exchange(m_isPaused, isPaused))
        m_world->SendPause(isPaused);
}

void Engine::SetFocused(bool hasFocus) {
    if (hasFocus != std::exchange(m_hasFocus, hasFocus))
        m_world->SendFocus(hasFocus);
}

Object& Engine::AddSystem(std::unique_ptr<Object> system) {
    // The list holds pointers, so the returned reference stays valid when the list grows.
    return *m_systems.emplace_back(std::move(system));
}

} // namespace Zorvik
