#pragma once

#include "playtest/Session.h"

#include <nlohmann/json.hpp>

namespace Zorvik {

/// What a command found: the figures of its last line, and whether it succeeded.
struct Report {
    nlohmann::ordered_json figures;
    bool isSuccess = false;
};

struct PlayOptions {
    /// Stops once that many missions are done; 0 for all.
    int untilMission = 0;
    /// Game seconds between restarts; 0 for none.
    double restartEvery = 0;
    /// Where to draw a picture of each mission and window; empty for none.
    std::filesystem::path shotsFolder;
    /// Prints each errand of the bot.
    bool isVerbose = false;
    /// Plays with a person's hand, which aims loosely, follows what the guidance shows and sees only what is drawn.
    bool isHumanHand = false;
    /// Told the missions done and their total once the world stands, and again after each mission.
    std::function<void(int done, int total)> onProgress;
};

struct SeedsOptions {
    uint64_t first = 1;
    uint64_t last = 30;
    /// How many play at once.
    int jobs = 3;
    std::filesystem::path contentFolder;
    Vec2Int size = Screen::kDefaultSize;
};

/// Lets the bot play from the save to the last mission.
Report Play(Session& session, const PlayOptions& options);
/// Drags, taps, presses keys, pauses and restarts at random until the time is up.
Report Monkey(Session& session);
/// The monkey in one unbroken run. It fails if the heap is still growing in the second half.
Report Soak(Session& session);
/// Measures frames in the busiest places of each world.
Report Bench(Session& session);
/// The human hand plays both worlds from a new farm at each of many seeds, each in a program of its own, and tells
/// each seed's figures and the worst and the median of them all. It fails if any seed does not finish.
Report Seeds(const SeedsOptions& options);
/// Kills the game that the bot plays at random moments, that many times, and checks each restart against the save
/// that the kill left; then lets the bot finish.
Report Kills(Session& session, int kills);

} // namespace Zorvik
