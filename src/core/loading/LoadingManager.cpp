/*
 * Runs start-up behind the loading screen. The launch hook first settles which scene follows; then
 * the elements of all registers are gathered, sorted and loaded one at a time, each end event
 * starting the next. A failed required element or a mistake in the content stops the chain with a
 * popup, while a failed optional one is only logged and noted. After the last element the finish
 * event is raised, the canvas fades and the object destroys itself, which is also what lets saving
 * begin.
 */
#include "core/loading/LoadingManager.h"

#include "core/device/VersionManager.h"
#include "core/loading/LoadingElementRegister.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zorvik {

namespace {

constexpr float kFadeOutDuration = 0.5f;

/// -1 if there is none.
int FindLoadingScene(const World& world) {
    for (int index = 0; index < world.SceneCount(); ++index) {
        if (world.ScenePath(index).ends_with("LoadingScene.yaml"))
            return index;
    }
    return -1;
}

std::string CaptionOf(const LoadingElement& element) {
    return ObjectsExtensions::IsBlank(element.loadingText()) ? "Loading " + element.Name() : element.loadingText();
}

} // namespace

void LoadingManager::Describe(Fields& fields) {
    fields.Required("m_fillImage", m_fillImage);
    fields.Required("m_loadingText", m_loadingText);
    fields.Required("m_loadingFailPopup", m_loadingFailPopup);
    fields.Required("m_loadingFailText", m_loadingFailText);
    fields.Required("m_loadingCanvas", m_loadingCanvas);
    fields("m_timeBeforeFadeOut", m_timeBeforeFadeOut);
    fields("m_showLoadingText", m_showLoadingText);
    fields("m_useDynamicLoadingText", m_useDynamicLoadingText);
    fields.Required("m_versionDisplay", m_versionDisplay);
}

// With the loading scene at index 0, a run begun in scene 3 notes 3 and goes back to scene 0, so
// that it returns to scene 3 after start-up. A run begun in scene 0 stays there and notes 1.
void LoadingManager::ForceLoadingScene() {
    World& world = World::Get();
    const int active = world.ActiveSceneIndex();
    const int loading = FindLoadingScene(world);
    if (loading < 0) {
        Log::Error("Couldn't find loading scene");
        return;
    }
    if (active <= 0) {
        m_firstSceneIndex = loading + 1;
        return;
    }
    m_firstSceneIndex = active == loading ? active + 1 : active;
    if (active != loading) {
        // The scene was opened before anything was loaded, so its objects are switched off until
        // the loading scene replaces it.
        for (const auto& root : world.Roots())
            root->SetActive(false);
    }
    world.LoadScene(0);
}

void LoadingManager::OnStart() {
    m_versionDisplay->SetText(fmt::format("v{}  #{}", Content::Get().Project().version, VersionManager::buildNumber()));
    Content::Get().CheckProjectScenes();
    GatherElements();
    if (elementsToLoad.empty()) {
        Log::Error("Nothing to load: ElementsToLoad is empty.");
        return;
    }
    m_loadingText->SetText("");
    // The screen still has to fade after onLoadingFinished, so it must outlive a change of scene.
    GetObject().KeepAcrossScenes();
    m_fillImage->fillAmount = 0;
    // Must precede the first element, which may end inside its own Load: OnElementEnd ignores an
    // end in any other state.
    state = LoadingState::Loading;
    LoadCurrentElement();
}

void LoadingManager::GatherElements() {
    elementsToLoad.clear();
    for (const Ref<LoadingElementRegister>& elements : Content::Get().LoadAll<LoadingElementRegister>()) {
        // Content has already reported a line that leads nowhere.
        std::ranges::copy_if(elements->elementsToLoad, std::back_inserter(elementsToLoad),
                             [](const Ref<LoadingElement>& element) { return bool(element); });
    }
    // Stable, so elements of equal priority keep the order in which the registers list them.
    std::ranges::stable_sort(elementsToLoad, std::greater(), [](const auto& element) { return element->priority(); });
}

void LoadingManager::LoadCurrentElement() {
    // Cuts off the previous element, whose late reports would otherwise move the bar or skip a
    // step.
    if (m_currentElement) {
        m_currentElement->onLoadingEnd.Clear();
        m_currentElement->onLoadingStarted.Clear();
        m_currentElement->onProgress.Clear();
    }
    m_currentElement = Instantiate(elementsToLoad[currentElementIndex]);
    loadedElements.push_back(m_currentElement);
    if (m_showLoadingText)
        m_loadingText->SetText((m_useDynamicLoadingText ? CaptionOf(*m_currentElement) : "Loading") + "...");
    m_currentElement->onLoadingEnd.Add(this, &LoadingManager::OnElementEnd);
    m_currentElement->onProgress.Add(this, &LoadingManager::OnElementProgress);
    // Has to stay last. An element that ends at once calls OnElementEnd from in here, which may
    // already have moved on to the next element or finished start-up.
    m_currentElement->Load();
}

void LoadingManager::OnElementProgress(float elementProgress) {
    // Each element gets an equal share of the bar: the second of four at half its work gives (1 +
    // 0.5) / 4 = 0.375.
    progress = (float(currentElementIndex) + elementProgress) / float(elementsToLoad.size());
    m_fillImage->fillAmount = progress;
}

void LoadingManager::OnElementEnd(bool succeed) {
    if (*state != LoadingState::Loading)
        return;
    OnElementProgress(1);
    if (!succeed)
        ReportFailure();
    // ReportFailure sets this state only for a required element; after an optional one the chain
    // goes on.
    if (*state == LoadingState::Failed)
        return;
    if (++currentElementIndex < int(elementsToLoad.size())) {
        LoadCurrentElement();
        return;
    }
    // Checked after the last element, so that mistakes found while the elements loaded count too.
    if (RefuseFaultyContent())
        return;
    state = LoadingState::Loaded;
    onLoadingFinished();
    FadeOut();
}

// An optional failure also sets `hadError` and the text, but the popup stays hidden and the log
// gets a warning instead of an error.
void LoadingManager::ReportFailure() {
    const LoadingElement& element = *m_currentElement;
    const std::string message = ObjectsExtensions::IsBlank(element.errorMsg())
                                    ? "Module " + element.Name() + " failed to load"
                                    : element.errorMsg();
    const bool isRequired = element.loadingType() == LoadingType::Required;
    hadError = true;
    if (isRequired) {
        state = LoadingState::Failed;
        m_loadingFailPopup->SetActive(true);
    }
    m_loadingFailText->SetText(message);
    Log::Write(isRequired ? LogLevel::Error : LogLevel::Warning, element.GetObject(), "<b>[LOADING]:</b> " + message);
}

bool LoadingManager::RefuseFaultyContent() {
    // Content with a mistake would play on broken, or lock the player at a step that can never be done.
    const std::vector<ContentError>& errors = Content::Get().Errors();
    if (errors.empty())
        return false;
    // Only the first mistake is spelled out: three of them give its text and " (and 2 more)".
    const std::string more = errors.size() > 1 ? fmt::format(" (and {} more)", errors.size() - 1) : "";
    hadError = true;
    state = LoadingState::Failed;
    m_loadingFailPopup->SetActive(true);
    m_loadingFailText->SetText(errors.front().ToString() + more);
    Log::Error("The game cannot run with mistakes in its content: {}{}", errors.front().ToString(), more);
    return true;
}

// In real time, so a changed game speed can't hold the screen up. By default it is gone after 1 +
// 0.5 seconds.
void LoadingManager::FadeOut() {
    Tween::Member(m_loadingCanvas, m_loadingCanvas->alpha, 0, kFadeOutDuration)
        .SetDelay(m_timeBeforeFadeOut)
        .SetRealTime()
        .OnComplete({this, &LoadingManager::Despawn});
}

void LoadingManager::Despawn() {
    // ApplicationManager refuses every save until this is set.
    despawned = true;
    DestroyObject();
}

} // namespace Zorvik
