/*
 * Creates an instance of each registered type that derives from the extension base, and hands
 * their ownership to the caller.
 */
#include "core/utility/ScriptExtensions.h"

#include "core/utility/ReflectionExtensions.h"
#include "engine/Engine.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

std::vector<std::unique_ptr<AScriptExtension>> AScriptExtension::CreateEveryKind() {
    std::vector<std::unique_ptr<AScriptExtension>> extensions;
    for (const auto& [name, type] : Engine::Get().Types().All()) {
        // This check is what makes the static_cast below valid.
        if (ReflectionExtensions::DerivesFrom(*type.info, typeid(AScriptExtension)))
            extensions.emplace_back(static_cast<AScriptExtension*>(type.create().release()));
    }
    return extensions;
}

} // namespace Zorvik
