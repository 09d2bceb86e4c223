#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Zorvik {

struct SessionOptions {
    std::filesystem::path contentFolder;
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    /// The limit, in game time.
    double seconds = 3 * 3600;
    /// Of the window that the game believes it has, in pixels.
    Vec2Int size = Screen::kDefaultSize;
};

/// Thrown by a frame once the session's game time is used up.
struct TimeIsUp {};

/// The shipped game with no window, on a virtual clock, through any number of quits and starts.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Launches the game. The frames that follow load it.
    void Start();
    /// Quits as closing the window does, which saves.
    void Quit() { m_engine.reset(); }
    void Frame();
    /// Lets time pass while the game is paused or closed. It is not game time.
    void StayAway(double seconds);

    /// Whether the loading screen has gone and a world stands.
    static bool IsInWorld();
    double GameSeconds() const { return m_clock.Now() - m_secondsAway; }
    double WallSeconds() const { return RealClock().Now() - m_wallStart; }
    /// Error logs, caught exceptions among them.
    int ErrorCount() const { return m_errorCount; }
    /// Of the save file's bytes.
    std::string SaveHash() const;
    const SessionOptions& Options() const { return m_options; }

    /// Milliseconds that the last start took to read the content, and then to load the first scene.
    double contentMilliseconds = 0;
    double launchMilliseconds = 0;

    /// Called in place of Engine::RunFrame, to measure or to draw.
    std::function<void()> runFrame = [] { Engine::Get().RunFrame(); };

private:
    void OnLog(const LogEntry& entry);

    SessionOptions m_options;
    bool m_ownsDataFolder;
    /// The game's own: no copy of it may play on the folder meanwhile.
    std::optional<FolderLock> m_lock;
    VirtualClock m_clock;
    std::unique_ptr<Engine> m_engine;
    double m_wallStart = RealClock().Now();
    int m_runCount = 0;
    double m_secondsAway = 0;
    int m_errorCount = 0;
};

} // namespace Zorvik
