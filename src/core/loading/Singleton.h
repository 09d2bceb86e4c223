#pragma once

#include "engine/base/Static.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// A component of which there is one at a time: the first wins, and a later one destroys its whole object.
template <class T>
class Singleton : public Component {
public:
    /// Absent before the first one is created and after it is destroyed.
    static Ref<T> Instance() { return *instance; }

protected:
    /// An override calls its base first.
    void OnCreate() override {
        if (*instance && !instance->GetObject().IsBeingDestroyed())
            DestroyObject();
        else
            instance = Ref<T>(static_cast<T*>(this));
    }

    /// False for a duplicate on its way out.
    bool IsInstance() const { return (*instance).Id() == Id(); }

private:
    static inline Static<Ref<T>> instance;
};

/// A Singleton that survives scene changes.
template <class T>
class SingletonPersistant : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (this->IsInstance())
            this->GetObject().KeepAcrossScenes();
    }
};

} // namespace Zorvik
