/*
 * Runs the game on a virtual clock and keeps what must outlast a single engine, such as the clock,
 * the locked data folder and the count of errors. Start builds a new engine, and Frame checks the
 * time limit before it hands over to runFrame. The destructor quits first, while the folder and
 * the log sink that the game may still use are in place.
 */
#include "playtest/Session.h"

#include "app/Game.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "engine/platform/Files.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

constexpr int kMostErrorsShown = 20;
constexpr size_t kLargestSave = 1 << 24;

} // namespace

// Whether the folder is the session's own is settled here, before the body fills in the path.
Session::Session(SessionOptions options)
    : m_options(std::move(options)), m_ownsDataFolder(m_options.dataFolder.empty()) {
    if (m_ownsDataFolder)
        m_options.dataFolder = Files::MakeTemporaryFolder();
    m_lock.emplace(m_options.dataFolder, GameDatas::defaultSaveFile);
    Log::SetSink([this](const LogEntry& entry) { OnLog(entry); });
}

Session::~Session() {
    Quit();
    Log::SetSink({});
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    if (m_ownsDataFolder)
        std::filesystem::remove_all(m_options.dataFolder, ignored);
}

void Session::Start() {
    // The run count goes into the upper half of the seed, so each start has its own chance and a
    // replay has the same. Seed 1 gives 1, then 4294967297.
    EngineOptions options{.contentFolders = {m_options.contentFolder},
                          .dataFolder = m_options.dataFolder,
                          .seed = m_options.seed + (uint64_t(m_runCount++) << 32)};
    const RealClock clock;
    const double start = clock.Now();
    AssembleGame(options);
    m_engine = std::make_unique<Engine>(options, m_clock);
    Screen::SetSize(m_options.size);
    const double read = clock.Now();
    contentMilliseconds = (read - start) * 1000;
    // Every virtual clock starts on the same day; a save from an earlier session must not lie in its future.
    GameDatas::onAfterLoad.AddStatic([this] {
        m_clock.SetUnixTime(std::max(m_clock.UnixTime(), double(GameDatas::current().lastSaveTimestamp.timestamp())));
    });
    if (!m_engine->Launch())
        throw std::runtime_error("the first scene cannot be loaded");
    launchMilliseconds = (clock.Now() - read) * 1000;
}

void Session::Frame() {
    if (GameSeconds() >= m_options.seconds)
        throw TimeIsUp();
    runFrame();
}

void Session::StayAway(double seconds) {
    // Both grow alike, so their difference, the game time, stands still.
    m_clock.Advance(seconds);
    m_secondsAway += seconds;
}

bool Session::IsInWorld() {
    return *LoadingManager::despawned && Map::Current();
}

// FNV-1a.
std::string Session::SaveHash() const {
    uint64_t hash = 0xCBF29CE484222325;
    // The cast matters where char is signed: a byte above 127 would otherwise flip the upper bits
    // of the hash too.
    for (const char byte : Files::Read(m_options.dataFolder / GameDatas::defaultSaveFile, kLargestSave).value_or(""))
        hash = (hash ^ uint8_t(byte)) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

void Session::OnLog(const LogEntry& entry) {
    // Errors past the limit are still counted, just not printed.
    if (entry.level == LogLevel::Error && ++m_errorCount <= kMostErrorsShown)
        fmt::print("{:7.1f}  error: {} [{}]\n", GameSeconds(), entry.text, entry.context);
}

} // namespace Zorvik
