/*
 * Turns the command line into a running game. The arguments go to Play, which first builds a
 * short-lived engine to check the content and read the project's name and version, then locks the
 * data folder, starts the log, opens the window and runs a second engine. Failures on the way are
 * thrown and end in main's handler, as a message and exit code 1.
 */
#include "app/Game.h"
#include "core/save/GameDatas.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/time/Clock.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <random>

namespace Zorvik {
namespace {

/// In the data folder, started afresh at each launch.
constexpr const char* kLogFile = "dustmeadow.log";

struct Arguments {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = FindContentFolder();
    std::string scene;
    std::string size = "540x960";
    bool showsVersion = false;
};

// Runs before there is a window, because the window's title is the project name that this returns.
// The settings are returned by value, so they outlive the engine, which is destroyed here.
ProjectSettings ReadProject(const Arguments& arguments, const EngineOptions& options) {
    if (!std::filesystem::is_regular_file(arguments.contentFolder / "project.yaml"))
        throw std::runtime_error(fmt::format("there is no game content in '{}'", arguments.contentFolder.string()));
    VirtualClock clock;
    const Engine engine(options, clock);
    engine.RequireContent();
    const Content& content = engine.GetContent();
    if (!arguments.scene.empty() && !content.ReadFile(fmt::format("scenes/{}.yaml", arguments.scene)))
        throw std::runtime_error(fmt::format("there is no scene '{}'", arguments.scene));
    return content.Project();
}

void Play(const Arguments& arguments) {
    const std::optional<Vec2Int> size = ParseWindowSize(arguments.size);
    if (!size)
        throw std::runtime_error(fmt::format("'{}' is not a window size such as 540x960", arguments.size));
    EngineOptions options{.contentFolders = {arguments.contentFolder}};
    AssembleGame(options);
    const ProjectSettings project = ReadProject(arguments, options);
    // A bad size, content folder or scene has already thrown by now, even with --version.
    // Returning here leaves the data folder unlocked and no log started.
    if (arguments.showsVersion)
        return fmt::print("{} {}\n", project.name, project.version);

    options.dataFolder = arguments.dataFolder.empty() ? Files::DefaultDataFolder() : arguments.dataFolder;
    // Held until Play returns. It is declared before the window and the engine, so it is destroyed
    // after both and the folder stays locked while they shut down.
    const FolderLock lock(options.dataFolder, GameDatas::defaultSaveFile);
    // Only warnings and errors are for the terminal; the rest is kept beside the save.
    if (!Log::SetFile(options.dataFolder / kLogFile))
        Log::Warning("Cannot write {}: information lines are lost.", (options.dataFolder / kLogFile).string());
    options.seed = std::random_device()();
    options.isInteractive = true;
    Window window({project.name, *size});
    RealClock clock;
    Engine engine(options, clock);
    window.Attach(engine);
    if (!engine.Launch(arguments.scene))
        throw std::runtime_error("the first scene cannot be loaded");
    window.Run(engine);
}

} // namespace
} // namespace Zorvik

int main(int argc, char** argv) try {
    Zorvik::Arguments arguments;
    CLI::App app("Dustmeadow: grow a farm from one field.");
    app.add_option("--data-dir", arguments.dataFolder, "Where the save is kept")->type_name("DIR");
    app.add_option("--content", arguments.contentFolder, "The content folder")->type_name("DIR");
    app.add_option("--scene", arguments.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--size", arguments.size, "Of the window")->type_name("WxH")->capture_default_str();
    app.add_flag("--version", arguments.showsVersion, "Print the version and exit");
    try {
        // A request for help arrives as CLI::Success and exits with code 0. A wrong option throws
        // another CLI error, which is a std::exception too and so reaches the outer handler.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    Zorvik::Play(arguments);
} catch (const std::exception& error) {
    std::cerr << "dustmeadow: " << error.what() << '\n';
    return 1;
}
