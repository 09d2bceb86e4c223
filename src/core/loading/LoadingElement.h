#pragma once

#include "core/loading/ModuleElement.h"
#include "core/loading/Singleton.h"

#include <string>

namespace Zorvik {

/// Whether start-up stops when an element fails.
enum class LoadingType { Required, Optional };

/// One step of start-up. It sits beside the component that does the work, its owner.
class LoadingElement : public ModuleElement {
public:
    void Describe(Fields& fields) override;

    void Load() override;
    /// Reports 0..1. Starts an element that has not started, and is ignored by one that has ended.
    void SetProgress(float percent);
    /// The message is kept only on failure. An element that never ends holds start-up for good.
    void EndLoading(bool succeed, const std::string& errorMessage = "");

    /// Higher loads earlier.
    float priority() const { return m_priority; }
    LoadingType loadingType() const { return m_loadingType; }
    const std::string& loadingText() const { return m_loadingText; }
    const std::string& errorMsg() const { return m_errorMsg; }

    /// Reports an owner that has no element beside it, or a twin.
    static void CheckOwner(const Component& owner, ContentCheck& check);

    float progress = 0;
    Event<> onLoadingStarted;
    Event<float> onProgress;
    Event<bool> onLoadingEnd;

private:
    float m_priority = 10;
    LoadingType m_loadingType = LoadingType::Required;
    std::string m_loadingText;
    std::string m_errorMsg;
};

/// Makes a component the owner of the LoadingElement beside it.
template <class Base = Component>
class LoadingOwner : public Base {
public:
    void Check(ContentCheck& check) override { LoadingElement::CheckOwner(*this, check); }

protected:
    /// An override calls its base first.
    void OnCreate() override {
        Base::OnCreate();
        m_loadingElement = this->template GetComponent<LoadingElement>();
        if (m_loadingElement)
            m_loadingElement->onLoadingStarted.Add(this, &LoadingOwner::BeginLoad);
    }

    /// The start-up work, run once. An override ends it, at once or frames later, with `m_loadingElement->EndLoading`.
    virtual void OnLoad() { m_loadingElement->EndLoading(true); }

    Ref<LoadingElement> m_loadingElement;

private:
    void BeginLoad() {
        m_loadingElement->onLoadingStarted.Remove(this, &LoadingOwner::BeginLoad);
        OnLoad();
    }
};

/// A service that is loaded at start-up and lives for the whole run: `class TaskManager : public Manager<TaskManager>`.
template <class T>
using Manager = LoadingOwner<SingletonPersistant<T>>;

} // namespace Zorvik
