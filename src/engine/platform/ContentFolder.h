#pragma once

#include <filesystem>

namespace Zorvik {

/// The nearest folder "content" beside or above the running program; empty if there is none.
std::filesystem::path FindContentFolder();

} // namespace Zorvik
