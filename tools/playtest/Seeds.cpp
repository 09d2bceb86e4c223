/*
 * Plays a range of seeds with the human hand, each in a child process of this same program, and
 * sums up how they went. The threads in Seeds take their seeds from one atomic counter, and
 * PlaySeed runs the child through the shell and parses the last line it prints as JSON. A lock
 * covers the printing and the shared list of outcomes. The outcomes come in as the children end,
 * so they are sorted by seed before the report is made.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace Zorvik {
namespace {

/// The human hand's figures that are told, each as its worst and its median over the seeds.
constexpr const char* kFigures[] = {"missed_taps", "stood_idle_seconds", "blocked_seconds", "unguided_seconds",
                                    "longest_without_progress_seconds"};

// Within single quotes the shell takes everything literally but the quote itself. That one closes
// the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

struct Outcome {
    uint64_t seed = 0;
    nlohmann::ordered_json figures;
    bool isFinished = false;
    /// Why the hand gave up, as it told it.
    std::string stuck;
};

/// Plays one seed in a program of its own, so that several play at once.
Outcome PlaySeed(const SeedsOptions& options, uint64_t seed) {
    // The process id and the seed keep the folders of children that run at the same time apart.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("playtest-seed-{}-{}", getpid(), seed);
    // A folder left under the same name could hand the child an old save to go on from.
    std::filesystem::remove_all(data);
    // The child gets no --seconds, so its own default limit holds. Its error output is joined to
    // the rest, so that a message printed there is read as well.
    const std::string command =
        fmt::format("{} --content {} --size {}x{} --seed {} --data-dir {} play --hand human 2>&1",
                    Quoted(std::filesystem::read_symlink("/proc/self/exe")), Quoted(options.contentFolder),
                    options.size.x, options.size.y, seed, Quoted(data));
    Outcome outcome{.seed = seed};
    std::string last;
    if (FILE* child = popen(command.c_str(), "r")) {
        std::string line;
        // An int, because EOF must differ from every byte that can be read.
        for (int letter; (letter = std::fgetc(child)) != EOF;) {
            if (letter != '\n') {
                line += char(letter);
                continue;
            }
            if (line.starts_with("Stuck: ") || line.starts_with("The time is up"))
                outcome.stuck = line;
            // Keeps the finished line and empties the buffer for the next one. Text after the
            // final line break is never taken over.
            last = std::exchange(line, {});
        }
        pclose(child);
    }
    std::filesystem::remove_all(data);
    // Told not to throw, the parser returns a discarded value for bad input. That is no object, so
    // a child that crashed or never started ends up with empty figures and counts as unfinished.
    outcome.figures = nlohmann::ordered_json::parse(last, nullptr, false);
    if (!outcome.figures.is_object())
        outcome.figures = nlohmann::ordered_json::object();
    const nlohmann::ordered_json& worlds = outcome.figures.value("worlds", nlohmann::ordered_json::array());
    // The test for emptiness is needed, as all_of is true of an empty list.
    outcome.isFinished = !worlds.empty() && std::ranges::all_of(worlds, [](const nlohmann::ordered_json& world) {
        return world.value("completion", 0.0) == 1.0;
    });
    return outcome;
}

// Takes a copy, which it may sort. The list must not be empty. For 1, 2, 4 and 9 it gives 3, the
// mean of the middle two.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

} // namespace

Report Seeds(const SeedsOptions& options) {
    std::vector<Outcome> outcomes;
    std::mutex guard;
    std::atomic<uint64_t> next = options.first;
    {
        // The threads join where this block ends, so the code after it reads the outcomes without
        // the lock.
        std::vector<std::jthread> players;
        for (int job = 0; job < options.jobs; ++job) {
            players.emplace_back([&] {
                for (uint64_t seed; (seed = next++) <= options.last;) {
                    // Played before the lock is taken, or the players would have to wait for one
                    // another.
                    Outcome outcome = PlaySeed(options, seed);
                    const std::scoped_lock lock(guard);
                    std::string line =
                        fmt::format("seed {:3}: {}", seed, outcome.isFinished ? "finished" : "unfinished");
                    for (const char* figure : kFigures)
                        line += fmt::format(", {} {}", figure,
                                            outcome.figures.value(figure, nlohmann::ordered_json()).dump());
                    fmt::print("{}{}\n", line, outcome.stuck.empty() ? "" : "\n          " + outcome.stuck);
                    std::fflush(stdout);
                    outcomes.push_back(std::move(outcome));
                }
            });
        }
    }
    std::ranges::sort(outcomes, {}, &Outcome::seed);

    nlohmann::ordered_json unfinished = nlohmann::ordered_json::array();
    for (const Outcome& outcome : outcomes) {
        if (!outcome.isFinished)
            unfinished.push_back(outcome.seed);
    }
    Report report{{{"seeds", outcomes.size()},
                   {"finished", outcomes.size() - unfinished.size()},
                   {"unfinished_seeds", unfinished}},
                  unfinished.empty()};
    for (const char* figure : kFigures) {
        std::vector<double> values;
        for (const Outcome& outcome : outcomes)
            values.push_back(outcome.figures.value(figure, 0.0));
        // Neither max nor Median can take an empty list, which is what a range without seeds
        // leaves.
        if (!values.empty())
            report.figures[figure] = {{"worst", std::ranges::max(values)}, {"median", Median(values)}};
    }
    return report;
}

} // namespace Zorvik
