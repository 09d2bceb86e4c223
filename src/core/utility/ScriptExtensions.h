#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Object.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Zorvik {

enum class ExecutionMethods {
    Everything = -1,
    None = 0,
    OnCreate = 1,
    Load = 2,
    OnStart = 4,
    OnUpdate = 8,
    OnPhysicsStep = 16,
};

template <>
inline constexpr bool kIsFlags<ExecutionMethods> = true;

/// A plug-in that its host calls at some points of its life. A concrete kind is registered like any other type.
class AScriptExtension : public Object {
public:
    /// Lower runs earlier.
    virtual int GetExecutionOrder() const = 0;
    /// The hooks that it takes part in.
    virtual ExecutionMethods GetExecutionMethods() const = 0;

    virtual void OnCreate() {}
    virtual void Load() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}

    /// One of each registered kind, in the order of their names.
    static std::vector<std::unique_ptr<AScriptExtension>> CreateEveryKind();
};

/// Makes one extension of every kind derived from `T`, and forwards a host's hooks to them.
template <std::derived_from<AScriptExtension> T>
class ScriptExtensions {
public:
    ScriptExtensions() : m_extensions(AScriptExtension::CreateEveryKind()) {
        std::erase_if(m_extensions, [](const auto& extension) {
            const AScriptExtension& kind = *extension;
            return !dynamic_cast<const T*>(&kind) || typeid(kind) == typeid(T);
        });
        std::ranges::stable_sort(m_extensions, {}, &AScriptExtension::GetExecutionOrder);
        OnCreateMethods = TakingPartIn(ExecutionMethods::OnCreate);
        LoadMethods = TakingPartIn(ExecutionMethods::Load);
        OnStartMethods = TakingPartIn(ExecutionMethods::OnStart);
        OnUpdateMethods = TakingPartIn(ExecutionMethods::OnUpdate);
        OnPhysicsStepMethods = TakingPartIn(ExecutionMethods::OnPhysicsStep);
    }

    void OnCreate() const { std::ranges::for_each(OnCreateMethods, &T::OnCreate); }
    void Load() const { std::ranges::for_each(LoadMethods, &T::Load); }
    void OnStart() const { std::ranges::for_each(OnStartMethods, &T::OnStart); }
    void OnUpdate() const { std::ranges::for_each(OnUpdateMethods, &T::OnUpdate); }
    void OnPhysicsStep() const { std::ranges::for_each(OnPhysicsStepMethods, &T::OnPhysicsStep); }

    std::vector<T*> OnCreateMethods;
    std::vector<T*> LoadMethods;
    std::vector<T*> OnStartMethods;
    std::vector<T*> OnUpdateMethods;
    std::vector<T*> OnPhysicsStepMethods;

private:
    std::vector<T*> TakingPartIn(ExecutionMethods method) const {
        std::vector<T*> extensions;
        for (const auto& extension : m_extensions) {
            if (HasAnyFlag(extension->GetExecutionMethods(), method))
                extensions.push_back(static_cast<T*>(extension.get()));
        }
        return extensions;
    }

    std::vector<std::unique_ptr<AScriptExtension>> m_extensions;
};

} // namespace Zorvik
