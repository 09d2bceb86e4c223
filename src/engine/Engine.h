#pragma once

#include "engine/base/Event.h"
#include "engine/content/DataNode.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zorvik {

class Clock;
class Content;
class RoutineScheduler;
class TweenPlayer;
class TypeRegistry;
class World;

/// The places in a frame where the engine's systems work, in their order.
enum class FramePhase {
    /// First of all: read devices and dispatch pointer events.
    Input,
    /// After each round of OnPhysicsStep: simulate and send trigger contacts.
    Physics,
    /// After the physics steps and before OnUpdate: place bodies between their last two steps.
    Interpolation,
    /// After OnUpdate, routines and tweens.
    Navigation,
    Animation,
    /// After OnLateUpdate.
    CameraRig,
    Particles,
    Audio,
    Layout,
    Draw,
};

struct EngineOptions {
    /// A file in a later folder takes the place of the same file in an earlier one.
    std::vector<std::filesystem::path> contentFolders;
    /// Where the save and the settings are kept.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    /// A person is playing. Otherwise nothing reaches outside the process: no sound device, links, haptics or network.
    bool isInteractive = false;
    /// Registers the game's classes; the engine registers its own.
    std::function<void(TypeRegistry&)> registerTypes;
    /// Runs once the first scene's objects exist, before any of them is created.
    std::function<void()> launchHook;
    /// Content files that the engine reads by name, such as its shaders, and without which it cannot run.
    std::vector<std::string> requiredFiles;
};

/// One run of the game. There is one at a time, and nothing of it is left when it is destroyed.
class Engine {
public:
    Engine(EngineOptions options, Clock& clock);
    /// Quits, if that has not happened, and destroys everything.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; throws if there is none.
    static Engine& Get();

    /// Opens the first scene: the named one, or scene 0. False if there is no such scene. Throws, naming what is
    /// missing, if the content lacks a required file.
    bool Launch(std::string_view scene = {});
    /// What the content lacks of the required files.
    std::vector<ContentError> FindMissingContent() const;
    /// Throws std::runtime_error, naming the first, if the content lacks any required file.
    void RequireContent() const;
    /// Waits for the frame cap and runs one frame.
    void RunFrame();

    /// Tell every component, when the state changes. A paused engine's frames do nothing.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    bool IsPaused() const { return m_isPaused; }
    bool HasFocus() const { return m_hasFocus; }
    /// Asks the main loop to end after this frame.
    void RequestQuit() { m_isQuitRequested = true; }
    bool IsQuitRequested() const { return m_isQuitRequested; }
    /// True while the engine's destructor takes the world apart.
    bool IsShuttingDown() const { return m_isShuttingDown; }

    /// The one `T` of this run, made on first use and destroyed after the world and the content, the latest first.
    /// A system subscribes to its phases in its constructor.
    template <std::derived_from<Object> T>
    T& System() {
        static Ref<T> system;
        if (!system)
            system = static_cast<T&>(AddSystem(std::make_unique<T>()));
        return *system;
    }
    Event<>& On(FramePhase phase) { return m_phases[size_t(phase)]; }

    const EngineOptions& Options() const { return m_options; }
    const TypeRegistry& Types() const { return *m_types; }
    Content& GetContent() const { return *m_content; }
    World& GetWorld() const { return *m_world; }
    RoutineScheduler& Routines() const { return *m_routines; }
    TweenPlayer& Tweens() const { return *m_tweens; }

private:
    Object& AddSystem(std::unique_ptr<Object> system);

    EngineOptions m_options;
    std::array<Event<>, size_t(FramePhase::Draw) + 1> m_phases;
    std::vector<std::unique_ptr<Object>> m_systems;
    std::unique_ptr<TypeRegistry> m_types;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<TweenPlayer> m_tweens;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Content> m_content;
    bool m_isPaused = false;
    bool m_hasFocus = true;
    bool m_isQuitRequested = false;
    bool m_isShuttingDown = false;
};

/// Registers the engine's own components and assets.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Zorvik
