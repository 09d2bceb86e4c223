/*
 * Runs an engine frame by frame on a virtual clock and collects what it logs, so that errors left
 * at the end fail the test. Start builds the engine and hands it the added files, and the Step
 * functions then drive it. The clock, log, data folder and added files belong to the fixture and
 * outlive each engine, which is what lets Restart carry on from the same state.
 */
#include "support/EngineTest.h"

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"

namespace Zorvik {
namespace {

std::string Describe(const LogEntry& entry) {
    return fmt::format("{} [{}]", entry.text, entry.context);
}

} // namespace

EngineTest::EngineTest() : m_dataFolder(Files::MakeTemporaryFolder()) {
    Log::SetSink([this](const LogEntry& entry) { m_log.push_back(entry); });
}

EngineTest::~EngineTest() {
    Stop();
    // The sink holds a pointer to this fixture, so it must go before the fixture does, but after
    // Stop, whose log lines still belong to the test.
    Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

void EngineTest::TearDown() {
    // Stopping first lets errors logged during shutdown count too.
    Stop();
    OrderedMap<std::string, int> errors;
    for (const LogEntry& entry : m_log) {
        if (entry.level == LogLevel::Error)
            ++errors[Describe(entry)];
    }
    // Equal errors are grouped: one logged three times gives a single failure marked "(3x)".
    for (const auto& [text, count] : errors)
        ADD_FAILURE() << "Unexpected error (" << count << "x): " << text;
}

void EngineTest::Start() {
    EngineOptions options{.contentFolders = {FindContentFolder()}, .dataFolder = m_dataFolder};
    Configure(options);
    // Wraps whatever Configure has set, so those types are registered before the test's own.
    options.registerTypes = [this, configured = options.registerTypes](TypeRegistry& types) {
        if (configured)
            configured(types);
        RegisterTypes(types);
    };
    m_engine = std::make_unique<Engine>(std::move(options), m_clock);
    for (const auto& [path, text] : m_files)
        m_engine->GetContent().AddFile(path, text);
}

void EngineTest::Restart() {
    Stop();
    Start();
}

void EngineTest::AddFile(const std::string& path, std::string_view text) {
    // Kept even while an engine runs, because the next Start fills a new engine from this map.
    m_files[path] = text;
    if (m_engine)
        m_engine->GetContent().AddFile(path, std::string(text));
}

SceneObject& EngineTest::Spawn(std::string_view yaml) {
    const Ref<SceneObject> original = Content::Get().ParseTemplate(yaml, "inline");
    if (!original)
        throw std::runtime_error(m_log.empty() ? "The YAML is malformed." : m_log.back().text);
    return *Instantiate(original);
}

SceneObject& EngineTest::FindObject(std::string_view name) {
    for (const auto& root : World::Get().Roots()) {
        if (SceneObject* found = root->Name() == name ? root.get() : root->FindDescendant(name))
            return *found;
    }
    throw std::runtime_error(fmt::format("There is no object named {}.", name));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine->RunFrame();
}

void EngineTest::StepSeconds(double seconds) {
    // The tolerance absorbs rounding in the summed frame times: at 60 frames a second, 0.5 seconds
    // takes 30 frames, not 31.
    const double end = m_clock.Now() + seconds - Time::kTolerance;
    while (m_clock.Now() < end)
        Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double limit) {
    const double end = m_clock.Now() + limit;
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and again after the last.
    while (!condition()) {
        if (m_clock.Now() >= end)
            return false;
        Step();
    }
    return true;
}

int EngineTest::TakeLog(LogLevel level, std::string_view text) {
    // Entries removed here no longer reach TearDown, which is how a test accepts an expected
    // error.
    return int(std::erase_if(m_log, [&](const LogEntry& entry) {
        return entry.level == level && Describe(entry).find(text) != std::string::npos;
    }));
}

} // namespace Zorvik
