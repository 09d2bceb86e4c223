/*
 * Starts the engine with the game's types registered, loads a first set of services, and lets
 * tests load more, restart from a save and read back the analytics journal. SetUp and Relaunch
 * both end in LoadServices, so an override of that method shapes the first run and the later ones
 * alike.
 */
#include "services/ServicesTest.h"

#include "app/Game.h"
#include "services/backends/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Zorvik {

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    LoadServices();
}

void ServicesTest::Configure(EngineOptions& options) {
    options.registerTypes = RegisterGameTypes;
}

Ref<LoadingElement> ServicesTest::Load(std::string_view name) {
    const auto element = Instantiate(Content::Get().Load<LoadingElement>(fmt::format("loading/{}", name)));
    element->Load();
    Step();
    EXPECT_TRUE(StepUntil([&] { return element->loadingProcessFinished(); })) << name;
    return element;
}

void ServicesTest::Relaunch() {
    // Saved before the restart, so that what the test changed in GameDatas is there for the next
    // run.
    GameDatas::current().Save();
    Restart();
    LoadServices();
}

void ServicesTest::LoadServices() {
    for (const char* name : {"application", "device", "network", "version"})
        Load(name);
}

std::vector<std::string> ServicesTest::TakeEvents(std::string_view sink) {
    std::vector<std::string> events;
    std::ifstream file(AnalyticsJournal::Path());
    size_t& taken = m_takenLines[std::string(sink)];
    size_t count = 0;
    for (std::string text; std::getline(file, text);) {
        const auto line = nlohmann::ordered_json::parse(text);
        if (++count > taken && line["sink"] == sink)
            events.push_back(line["name"].get<std::string>() + " " + line["parameters"].dump());
    }
    taken = count;
    return events;
}

void ServicesTest::SwitchOffGlobalParameters() {
    const Fields switches = Fields::Of(GameConfig::current().analytics.globalEvents);
    // The cast holds only as long as each listed field of globalEvents is a bool.
    for (const Fields::Field& field : switches.List())
        *static_cast<bool*>(field.value) = false;
}

} // namespace Zorvik
