/*
 * Reads the command line, runs the one subcommand it names and prints the figures as a line of
 * JSON. Limits that depend on the subcommand are settled after parsing, and only where --seconds
 * was not given. Seeds then runs without a session, since its children make their own, while the
 * other commands share the one made here. The exit code is 0 for a successful report or a call for
 * help, and 1 for a failed report, a bad command line or an exception.
 */
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Window.h"
#include "playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>

// The try spans the whole body, so an exception from the search for the content or from a failed
// launch also ends in one line and exit code 1. The session is destroyed before that line is
// printed.
int main(int argc, char** argv) try {
    using namespace Zorvik;
    constexpr double kMonkeySeconds = 600;
    // A farm that is emptied by restart after restart earns slowly.
    constexpr double kSlowdownOfRestarts = 8;
    constexpr double kSoakSeconds = 2 * 3600;
    constexpr int kDefaultKills = 20;

    CLI::App app("Plays Dustmeadow with no window, and prints what it found as a last line of JSON.");
    // Options unknown to a subcommand fall through to the program, so --seed may stand before or
    // after play. Subcommands inherit this when they are added, so it has to be set first.
    app.require_subcommand(1)->fallthrough();
    SessionOptions options{.contentFolder = FindContentFolder()};
    // The options are bound by reference: parsing writes straight into the struct, and what it
    // holds now is the default.
    app.add_option("--seed", options.seed, "Of all chance")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Where the save is (default: a fresh temporary folder)")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    // The check runs before the function that stores the size, so the parsed value is there to be
    // dereferenced.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = *ParseWindowSize(text); },
           "Of the window, in pixels (default 540x960)")
        ->type_name("WxH")
        ->check([](const std::string& text) { return ParseWindowSize(text) ? "" : "expected WxH, such as 540x960"; });
    // Kept to tell a limit that was given from the default, even if the two are the same number.
    const CLI::Option* seconds = app.add_option("--seconds", options.seconds, "The limit, in game time")
                                     ->check(CLI::PositiveNumber)
                                     // A limit that is not a number is never reached.
                                     ->check(CLI::Validator(
                                         [](const std::string& text) {
                                             const double value = std::strtod(text.c_str(), nullptr);
                                             return std::isfinite(value) ? std::string() : "expected a finite number";
                                         },
                                         "FINITE"));

    PlayOptions playOptions;
    CLI::App* play = app.add_subcommand("play", "A bot follows the missions to the end, by touches alone");
    play->add_option("--until-mission", playOptions.untilMission, "Stop once that many are done")
        ->check(CLI::PositiveNumber);
    play->add_option("--restart-every", playOptions.restartEvery, "Quit and start again, in game seconds")
        ->check(CLI::PositiveNumber);
    play->add_option("--shots", playOptions.shotsFolder, "Draw a PNG at each mission and window")->type_name("DIR");
    play->add_flag("--verbose", playOptions.isVerbose, "Tell each errand");
    std::string hand = "bot";
    play->add_option("--hand", hand, "bot: exact and all-knowing; human: loose, and led by what is drawn")
        ->check(CLI::IsMember({"bot", "human"}))
        ->capture_default_str();
    const CLI::App* monkey = app.add_subcommand("monkey", "Random drags, taps, keys, pauses and restarts");
    const CLI::App* soak = app.add_subcommand("soak", "The monkey with no restarts, while the heap is watched");
    app.add_subcommand("bench", "Measure frames in the busiest places (of a finished game, unless there is a save)");
    int kills = kDefaultKills;
    CLI::App* kill =
        app.add_subcommand("kill", "Kill the bot's game at random moments, and check what each restart kept");
    kill->add_option("--kills", kills, "How many times")->check(CLI::PositiveNumber)->capture_default_str();

    SeedsOptions seedsOptions;
    CLI::App* seeds =
        app.add_subcommand("seeds", "The human hand plays both worlds at each of many seeds, a few at once");
    seeds->add_option("--from", seedsOptions.first, "The first seed")->capture_default_str();
    seeds->add_option("--to", seedsOptions.last, "The last seed")->capture_default_str();
    seeds->add_option("--jobs", seedsOptions.jobs, "How many play at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception as well. Success derives from ParseError, so it must be
        // caught first, or help would be told as an error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, as the game itself answers a bad command line.
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    playOptions.isHumanHand = hand == "human";
    // Exactly one subcommand is parsed, so at most one of these three changes applies.
    if (monkey->parsed() && seconds->empty())
        options.seconds = kMonkeySeconds;
    // With restarts, the default of 3 hours becomes 24.
    if (playOptions.restartEvery > 0 && seconds->empty())
        options.seconds *= kSlowdownOfRestarts;
    if (soak->parsed() && seconds->empty())
        options.seconds = kSoakSeconds;

    if (seeds->parsed()) {
        // Only these two are handed on. PlaySeed gives each child its seed and its data folder.
        seedsOptions.contentFolder = options.contentFolder;
        seedsOptions.size = options.size;
        const Report report = Seeds(seedsOptions);
        fmt::print("{}\n", report.figures.dump());
        return report.isSuccess ? 0 : 1;
    }

    // Made once the limit is final, as the session keeps options of its own.
    Session session(options);
    // Bench needs no test: a subcommand is required, and the others have been ruled out by then.
    const Report report = play->parsed()     ? Play(session, playOptions)
                          : monkey->parsed() ? Monkey(session)
                          : soak->parsed()   ? Soak(session)
                          : kill->parsed()   ? Kills(session, kills)
                                             : Bench(session);
    // Dumped without indentation, the figures stay on one line, which PlaySeed counts on when it
    // reads a child's last line.
    fmt::print("{}\n", report.figures.dump());
    return report.isSuccess ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
