/*
 * Turns the command line into one run of a content tool. The options are bound to local variables,
 * parsing fills those, and the subcommand that was parsed then runs on an engine setup whose saves
 * go to a temporary folder. The result of the command becomes the exit code, and an exception
 * becomes one line on stderr and a 1.
 */
#include "app/Game.h"
#include "authoring/Commands.h"
#include "authoring/Preview.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>

namespace Zorvik {
namespace {

/// A previewed scene saves like the game itself. It does so here, and starts afresh each time.
struct ScratchFolder {
    ~ScratchFolder() {
        // With an error code, a folder that cannot be removed is left behind; the throwing
        // overload would end the program from within a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Files::MakeTemporaryFolder();
};

// Beyond these a picture would take hours, or never come.
constexpr int kMostSeconds = 600;
// 600 * 60 = 36000 frames, so ten minutes at 60 frames a second.
constexpr int kMostFrames = kMostSeconds * 60;

// The options are bound by reference and filled only when the app parses, so they must live until
// then. The app owns the command that is returned.
const CLI::App* AddPreviewCommand(CLI::App& app, PreviewOptions& options) {
    CLI::App& command = *app.add_subcommand("preview", "Draw models, templates or scenes into a picture");
    command.add_option("names", options.names, "Models, templates or scenes; a name ending in / is a whole folder")
        ->required();
    command.add_option("--out", options.out, "The PNG file to write")->required();
    command.add_option("--size", options.size, "Of each picture, as WxH")->check([](const std::string& text) {
        // For CLI11 an empty string means that the value is accepted; any other is the error to
        // show.
        return ParseWindowSize(text) ? "" : "expected WxH, such as 540x960";
    });
    command.add_option("--columns", options.columns, "Of a sheet")->check(CLI::PositiveNumber);
    command.add_option("--at", options.at, "Look at x,z or x,y,z")->delimiter(',')->expected(2, 3);
    command.add_option("--distance", options.distance, "Of the camera; the game's is 40")->check(CLI::PositiveNumber);
    command.add_option("--pitch", options.pitch, "Degrees that the camera looks down; the game's is 46");
    command.add_option("--yaw", options.yaw, "Degrees to walk the camera around the subject");
    command.add_option("--frames", options.frames, "Frames to play first")->check(CLI::Range(1, kMostFrames));
    command.add_option("--clip", options.clip, "Play this clip on the models");
    command.add_option("--time", options.times, "Seconds to play first; several, as 0,0.2,0.4, give a picture each")
        ->delimiter(',')
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Not a number would pass any comparison, and infinity would never be reached.
                const double value = std::strtod(text.c_str(), nullptr);
                // Runs on each value between the commas, so 0,0.2,601 is refused for its last one.
                return std::isfinite(value) && value >= 0 && value <= kMostSeconds
                           ? std::string()
                           : fmt::format("expected seconds from 0 to {}", kMostSeconds);
            },
            "SECONDS"));
    return &command;
}

} // namespace
} // namespace Zorvik

int main(int argc, char** argv) try {
    using namespace Zorvik;

    CLI::App app("Tools for those who author Dustmeadow's content.");
    // Exactly one subcommand must be given. Subcommands inherit the fallthrough when they are
    // added, so it is set before them; it lets --content stand after the subcommand's name too.
    app.require_subcommand(1)->fallthrough();
    // The folder found here is the default, which --content overwrites during parsing.
    std::filesystem::path content = FindContentFolder();
    app.add_option("--content", content, "The content folder")->type_name("DIR");
    const CLI::App* check = app.add_subcommand("check", "Load everything and report each mistake");
    const CLI::App* sync = app.add_subcommand("sync", "Write the values of the sheets into the content");
    const CLI::App* missions = app.add_subcommand("missions", "List the missions of all worlds");
    PreviewOptions previewOptions;
    const CLI::App* preview = AddPreviewCommand(app, previewOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception as well. Success derives from ParseError, so
        // it has to be caught first, or help would end as an error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, as the game itself answers a bad command line.
        std::cerr << "authoring: " << error.what() << '\n';
        return 1;
    }
    // An empty or wrong folder has no mistakes only because it has nothing at all.
    if (!std::filesystem::is_regular_file(content / "project.yaml")) {
        std::cerr << "There is no game content at " << content << ": it has no project.yaml.\n";
        return 1;
    }

    // Lives until main returns, so the folder outlasts the command; when one throws, it is removed
    // before the handler below runs.
    const ScratchFolder data;
    EngineOptions options{.contentFolders = {content}, .dataFolder = data.path};
    AssembleGame(options);
    if (check->parsed())
        return CheckContent(options);
    if (sync->parsed())
        return SyncContent(options);
    if (missions->parsed())
        return ListMissions(options);
    // Gives no result but throws on failure, so coming back from it means success.
    if (preview->parsed())
        Preview(previewOptions, options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "authoring: " << error.what() << '\n';
    return 1;
}
