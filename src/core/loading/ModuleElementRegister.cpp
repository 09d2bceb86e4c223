/*
 * Builds the failure message for a set of modules: a heading, singular or plural by count, then
 * one name per line.
 */
#include "core/loading/ModuleElementRegister.h"

namespace Zorvik {

std::string ModuleFailures::Message() const {
    if (names.empty())
        return "";
    std::string message = names.size() > 1 ? "Failed to load modules:" : "Failed to load module:";
    for (const std::string& name : names)
        message += "\n" + name;
    return message;
}

} // namespace Zorvik
