#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

enum class LoadingState { Unloaded, Loading, Loaded, Failed };

/// A pluggable back end that is told to load and then reports how that went.
class ModuleElement : public Component {
public:
    /// An override moves `loadingState` to Loading, and then or later to Loaded or Failed.
    virtual void Load() {}
    bool loadingProcessFinished() const {
        return loadingState == LoadingState::Loaded || loadingState == LoadingState::Failed;
    }

    LoadingState loadingState = LoadingState::Unloaded;
};

} // namespace Zorvik
