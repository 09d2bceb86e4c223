/*
 * Climbs from the program's own path towards the root until a folder holds content/project.yaml.
 */
#include "engine/platform/ContentFolder.h"

namespace Zorvik {

std::filesystem::path FindContentFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    // Ends at the root, or at once if the link could not be read and the path is empty.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::exists(folder / "content" / "project.yaml", error))
            return folder / "content";
    }
    return {};
}

} // namespace Zorvik
