#include "app/Game.h"
#include "authoring/Commands.h"
#include "engine/platform/ContentFolder.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace Zorvik;

    CLI::App app("Tools for those who author Dustmeadow's content.");
    app.require_subcommand(1)->fallthrough();
    std::filesystem::path content = FindContentFolder();
    app.add_option("--content", content, "The content folder")->type_name("DIR");
    const CLI::App* check = app.add_subcommand("check", "Load everything and report each mistake");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 1;
    }
    if (!std::filesystem::is_directory(content)) {
        std::cerr << "There is no content folder at " << content << ".\n";
        return 1;
    }

    EngineOptions options{.contentFolders = {content}};
    AssembleGame(options);
    if (check->parsed())
        return CheckContent(options);
    return 1;
}
