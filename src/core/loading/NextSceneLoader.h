#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

/// The last step of start-up: opens the first scene of the game in place of the loading scene.
class NextSceneLoader : public LoadingOwner<> {
protected:
    void OnLoad() override;

private:
    Routine LoadNextScene();
    void OnSceneLoaded();
};

} // namespace Zorvik
