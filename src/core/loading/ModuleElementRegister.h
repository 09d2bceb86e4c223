#pragma once

#include "core/loading/ModuleElement.h"
#include "engine/content/Content.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace Zorvik {

/// Lists the templates of one kind of module: `class InputRegister : public ModuleElementRegister<InputType> {};`.
template <class T>
class ModuleElementRegister : public Asset {
public:
    void Describe(Fields& fields) override { fields("elementsToLoad", elementsToLoad); }

    std::vector<Ref<T>> elementsToLoad;
};

/// The names of the modules that did not load.
struct ModuleFailures {
    bool empty() const { return names.empty(); }
    /// What the manager's loading element fails with; empty if nothing failed.
    std::string Message() const;

    std::vector<std::string> names;
};

/// Loads the modules of every register of `T`s, one after another, as children of the manager. A template whose
/// `IgnoreLoading()` says so is skipped, and a module that fails is destroyed.
///
///     ModuleFailures failures;
///     const Callback<Ref<InputType>> onLoaded(this, &InputManager::AddModule);
///     co_await LoadModules<InputType>(*this, onLoaded, failures);
///     m_loadingElement->EndLoading(failures.empty(), failures.Message());
template <class T>
Routine LoadModules(Component& manager, const Callback<Ref<T>>& onLoaded, ModuleFailures& failures) {
    const auto registers = Content::Get().LoadAll<ModuleElementRegister<T>>();
    for (const auto& moduleRegister : registers) {
        for (const Ref<T>& original : moduleRegister->elementsToLoad) {
            if constexpr (requires { original->IgnoreLoading(); }) {
                if (original->IgnoreLoading())
                    continue;
            }
            const Ref<T> element = Instantiate(original, manager.GetTransform());
            element->Load();
            while (!element->loadingProcessFinished())
                co_await NextFrame();

            if (element->loadingState == LoadingState::Failed) {
                failures.names.push_back(original->Name());
                element->DestroyObject();
            } else {
                onLoaded(element);
            }
        }
    }
}

} // namespace Zorvik
