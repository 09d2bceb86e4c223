#pragma once

#include "allocations/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Zorvik {

/// Runs the real engine with no window, on a virtual clock at 60 frames a second, with the shipped content and a
/// temporary data folder. It starts with no scene. The test fails on any logged error that it did not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void SetUp() override { Start(); }
    void TearDown() override;

    /// Adds the test's own classes; an override calls its base.
    virtual void RegisterTypes(TypeRegistry&) {}
    /// Changes the options of each run; an override calls its base.
    virtual void Configure(EngineOptions&) {}

    void Start();
    /// Quits as closing the window does.
    void Stop() { m_engine.reset(); }
    /// A new run on the same data folder, files and clock.
    void Restart();

    /// Adds or replaces a content file, such as "templates/door.yaml", for this run and later ones.
    void AddFile(const std::string& path, std::string_view text);
    bool HasAddedFile(const std::string& path) const { return m_files.Contains(path); }
    /// Instantiates an object written as in a template file. The text may be indented.
    SceneObject& Spawn(std::string_view yaml);
    /// The same, and returns its first `T`.
    template <class T>
    Ref<T> Spawn(std::string_view yaml) {
        return Spawn(yaml).GetComponentInChildren<T>(Inactive::Include);
    }
    /// The first `T` in the world, or on the first object with that name; active or not.
    template <class T>
    Ref<T> Find(std::string_view name = {}) {
        return name.empty() ? World::Get().FindFirst<T>(Inactive::Include) : FindObject(name).GetComponent<T>();
    }
    /// The first object with that name, active or not; throws if there is none.
    SceneObject& FindObject(std::string_view name);

    void Step(int frames = 1);
    /// Steps through that much real time.
    void StepSeconds(double seconds);
    /// Steps until the condition holds; false if it does not within the limit, in real seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = 30);

    /// Removes the log lines of that level which contain the text (context included), and says how many there were.
    int TakeLog(LogLevel level, std::string_view text);
    int TakeErrors(std::string_view text) { return TakeLog(LogLevel::Error, text); }

    VirtualClock m_clock;
    std::filesystem::path m_dataFolder;
    /// As the game takes it.
    FolderLock m_dataFolderLock{m_dataFolder};
    std::vector<LogEntry> m_log;
    std::unique_ptr<Engine> m_engine;

private:
    OrderedMap<std::string, std::string> m_files;
};

} // namespace Zorvik
