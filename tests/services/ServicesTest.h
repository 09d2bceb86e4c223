#pragma once

#include "core/loading/LoadingElement.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "support/EngineTest.h"

namespace Zorvik {

/// The game's classes and its shipped settings, with only the application loaded. A test loads the services it needs.
class ServicesTest : public EngineTest {
protected:
    void SetUp() override;
    void Configure(EngineOptions& options) override;

    /// Loads the shipped element "loading/<name>" as start-up would.
    Ref<LoadingElement> Load(std::string_view name);
    /// Saves, and starts a new run with the same services as the first one began with.
    void Relaunch();
    /// What is loaded at the start of each run; an override calls its base first.
    virtual void LoadServices();

    /// The events that one analytics sink has got since the last call, each as `name {parameters}`.
    std::vector<std::string> TakeEvents(std::string_view sink = "built-in");
    void SwitchOffGlobalParameters();

private:
    OrderedMap<std::string, size_t> m_takenLines;
};

} // namespace Zorvik
