#pragma once

#include "core/loading/LoadingElement.h"

#include <vector>

namespace Zorvik {

class CanvasGroup;
class Image;
class Text;

/// The loading screen: loads the elements of every register, one after another by priority, then fades away.
class LoadingManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// The launch hook: makes the run begin in the loading scene, and notes which scene comes after it.
    static void ForceLoadingScene();
    /// The scene that start-up ends in; -1 until the launch hook has run.
    static int firstSceneIndex() { return m_firstSceneIndex; }

    static inline Static<LoadingState> state{LoadingState::Unloaded};
    /// True once the loading screen is gone. Nothing is saved before.
    static inline Static<bool> despawned{false};
    static inline Static<bool> hadError{false};
    static inline StaticEvent<> onLoadingFinished;

    /// Of the whole start-up, 0..1.
    float progress = 0;
    std::vector<Ref<LoadingElement>> elementsToLoad;
    std::vector<Ref<LoadingElement>> loadedElements;
    int currentElementIndex = 0;

protected:
    void OnStart() override;

private:
    void GatherElements();
    void LoadCurrentElement();
    void OnElementProgress(float elementProgress);
    void OnElementEnd(bool succeed);
    void ReportFailure();
    /// Fails the start-up if the content read so far has a mistake; true if it did.
    bool RefuseFaultyContent();
    void FadeOut();
    void Despawn();

    static inline Static<int> m_firstSceneIndex{-1};

    Ref<Image> m_fillImage;
    Ref<Text> m_loadingText;
    Ref<SceneObject> m_loadingFailPopup;
    Ref<Text> m_loadingFailText;
    Ref<CanvasGroup> m_loadingCanvas;
    float m_timeBeforeFadeOut = 1;
    bool m_showLoadingText = true;
    bool m_useDynamicLoadingText = false;
    Ref<Text> m_versionDisplay;
    Ref<LoadingElement> m_currentElement;
};

} // namespace Zorvik
