/*
 * Tracks one start-up step and tells its listeners about the start, the progress and the end.
 * Starting it raises an event on which the owner does its work, and the owner reports back through
 * the same object, possibly before the start call has returned.
 */
#include "core/loading/LoadingElement.h"

#include "engine/content/Content.h"

namespace Zorvik {

void LoadingElement::Describe(Fields& fields) {
    fields("m_priority", m_priority);
    fields("m_loadingType", m_loadingType);
    fields("m_loadingText", m_loadingText);
}

void LoadingElement::Load() {
    progress = 0;
    loadingState = LoadingState::Loading;
    onLoadingStarted();
    // An owner that was done at once has already moved the bar past this element.
    if (!loadingProcessFinished())
        onProgress(0);
}

void LoadingElement::SetProgress(float percent) {
    if (loadingState == LoadingState::Unloaded)
        Load();
    // Tested after Load, since the owner may have finished inside that call.
    if (loadingProcessFinished())
        return;
    progress = Clamp01(percent);
    onProgress(progress);
}

void LoadingElement::EndLoading(bool succeed, const std::string& errorMessage) {
    if (!succeed)
        m_errorMsg = errorMessage;
    // Progress and state are final before the event, so listeners can read them. A failure fills
    // the bar too.
    progress = 1;
    loadingState = succeed ? LoadingState::Loaded : LoadingState::Failed;
    onLoadingEnd(succeed);
}

void LoadingElement::CheckOwner(const Component& owner, ContentCheck& check) {
    const std::string type = TypeName(typeid(owner));
    if (!owner.GetComponent<LoadingElement>())
        check.Error(type + " needs a LoadingElement on its object");
    for (const auto& sibling : owner.GetObject().Components()) {
        const Component& other = *sibling;
        // Compares exact types, so a component of a derived class is no twin.
        if (&other != &owner && typeid(other) == typeid(owner))
            check.Error("an object can have only one " + type);
    }
}

} // namespace Zorvik
