/*
 * Checks the index of the first scene, loads that scene over several frames while passing its
 * progress to the loading element, and ends the loading with success or with an error text.
 */
#include "core/loading/NextSceneLoader.h"

#include "core/loading/LoadingManager.h"
#include "engine/scene/World.h"

namespace Zorvik {

void NextSceneLoader::OnLoad() {
    const int index = LoadingManager::firstSceneIndex();
    if (index < 0 || index >= World::Get().SceneCount()) {
        m_loadingElement->EndLoading(false, "There is no scene to open after loading");
        return;
    }
    // The swap would destroy this object before it could report that the swap is done.
    GetObject().KeepAcrossScenes();
    StartRoutine(LoadNextScene());
}

Routine NextSceneLoader::LoadNextScene() {
    const std::shared_ptr<SceneLoad> load = World::Get().LoadSceneOverFrames(LoadingManager::firstSceneIndex());
    load->onCompleted.Add(this, &NextSceneLoader::OnSceneLoaded);
    // This loop reports progress and nothing more; the end is announced by OnSceneLoaded.
    while (!load->isDone) {
        m_loadingElement->SetProgress(load->progress);
        co_await NextFrame();
    }
}

void NextSceneLoader::OnSceneLoaded() {
    m_loadingElement->EndLoading(true);
    DestroyObject();
}

} // namespace Zorvik
