/*
 * Keeps panels, popups and HUD layers in separate maps keyed by their concrete class, and decides
 * which window is shown. OnLoad gathers the windows of the scene into static lists and then builds
 * the maps from them, so lookups depend on it having run. Panels follow one another through
 * m_currentPanel, with m_previousPanels as the way back and m_nextPanel holding one that waits for
 * a close. One popup is active at a time, and further requests wait in m_succesivePopups.
 * OnPanelClosed and OnPopupClosed switch off the canvas of a window that has gone and bring in
 * whatever was waiting.
 */
#include "ui/windows/UIManager.h"

#include "core/device/NetworkManager.h"
#include "core/economy/CurrencyType.h"
#include "engine/Essentials.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"
#include "screens/startup/OfflinePopup.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/fade/FadeManager.h"
#include "ui/windows/ProcessingPopup.h"

namespace Zorvik {

namespace {

constexpr float kGameUIFadeDuration = 0.3f;

template <class T>
Ref<T> Lookup(const OrderedMap<WindowType, Ref<T>>& windows, WindowType type, std::string_view kind) {
    // Find gives a null pointer for an unknown class, which ends in the exception below rather
    // than in an absent Ref.
    if (const Ref<T>* window = windows.Find(type))
        return *window;
    throw std::out_of_range(fmt::format("UIManager - Do not have {} [{}].", kind, type.Name()));
}

} // namespace

void UIManager::Describe(Fields& fields) {
    fields("m_firstPanelToOpen", m_firstPanelToOpen);
    fields.Required("m_processingPopup", m_processingPopup);
    fields.Required("canvas", canvas);
    fields.Required("m_safeAreaCanvasGroup", m_safeAreaCanvasGroup);
}

void UIManager::OnLoad() {
    CollectWindows();
    RegisterWindows();
    SetupTopCanvases();
    // Subscribed after the popups are registered, because the handler looks up OfflinePopup and
    // the lookup throws for a class not in the map.
    if (GameConfig::current().app.requireInternetToPlay)
        NetworkManager::onConnectionChanged.Add(this, &UIManager::OnConnectionChanged);
    m_loadingElement->EndLoading(true);
}

void UIManager::OnConnectionChanged(bool connected) {
    // An offline popup that is already active is left alone. Behind any other active popup, the
    // new one goes into the queue.
    if (!connected && !m_activePopup.As<OfflinePopup>())
        OpenPopup<OfflinePopup>();
}

void UIManager::CollectWindows() {
    // The lists are static and can still hold windows from an earlier manager, so they are emptied
    // before the scene is searched.
    m_panels->clear();
    m_popups->clear();
    for (const Ref<AUIWindow>& window : World::Get().FindAll<AUIWindow>(Inactive::Include)) {
        window->OnLoad();
        // Switched off on the canvas itself and not through SetCanvasEnable, so onCanvasDisabled
        // is not raised while loading.
        window->WindowCanvas()->SetEnabled(false);
        window->SetObjectActive(false);
        if (const auto panel = window.As<AUIPanel>())
            AddPanel(panel);
        else if (const auto popup = window.As<AUIPopup>())
            AddPopup(popup);
    }
    m_topCanvases = World::Get().FindAll<AUITopCanvas>(Inactive::Include);
    for (const Ref<AUITopCanvas>& layer : *m_topCanvases)
        layer->OnLoad();
}

void UIManager::RegisterWindows() {
    m_panelsDictionary.clear();
    m_previousPanels.clear();
    for (const Ref<AUIPanel>& panel : *m_panels) {
        // The panel serves as key and value: as a key it becomes a WindowType, which takes the
        // class of the object itself, not AUIPanel.
        m_panelsDictionary.Add(panel, panel);
        panel->OnRegister();
        panel->SetObjectActive(false);
    }
    m_popupsDictionary.clear();
    for (const Ref<AUIPopup>& popup : *m_popups)
        m_popupsDictionary.Add(popup, popup);
}

void UIManager::OnStart() {
    // No panel is current yet, so this opens the first one directly and then fades out; without a
    // first panel the fade still has to be lifted.
    if (m_firstPanelToOpen)
        OpenPanelWithFade(m_firstPanelToOpen);
    else
        FadeManager::FadeOut();
}

void UIManager::OnUpdate() {
    if (Input::WasPressed(Key::Back))
        Back();
}

void UIManager::Back(bool force) {
    // An active popup takes the key even if it refuses to close, so the panel beneath never reacts
    // to it.
    if (m_activePopup)
        CloseActivePopup(false);
    else if (m_currentPanel && (force || m_currentPanel->BackInputAllowed()))
        ReOpenPreviousPanel();
}

Ref<AUIPanel> UIManager::GetPanel(WindowType type) const {
    return Lookup(m_panelsDictionary, type, "panel");
}

Ref<AUIPanel> UIManager::OpenPanel(WindowType type, const PanelOpening& opening) {
    const Ref<AUIPanel> panel = GetPanel(type);
    // A new request drops a panel still waiting from an earlier one. This comes before the close
    // below, so an OnPanelClosed during that close cannot show the old choice.
    m_nextPanel = nullptr;
    if (!m_currentPanel) {
        m_rootPanel = panel;
    } else {
        m_currentPanel->SetCanClick(false);
        if (opening.pushHistory) {
            if (!opening.additive)
                m_currentPanel->Close(0, opening.closePreviousInstant);
            // Stored as a class, not as a reference; ReOpenPreviousPanel looks the panel up again.
            m_previousPanels.emplace_back(m_currentPanel);
        }
        // With only closeAndOpenSimultaneous turned off, the old panel is told to close and the
        // new one is parked with its delay and instant flag. The caller gets a panel that is not
        // shown yet, and m_currentPanel stays the old one until OnPanelClosed.
        if (!opening.additive && !opening.closePreviousInstant && !opening.closeAndOpenSimultaneous) {
            m_nextPanel = panel;
            m_nextShowPanelDelay = opening.showDelay;
            m_nextShowPanelInstant = opening.showInstant;
            return panel;
        }
    }
    ShowPanel(panel, opening.showDelay, opening.showInstant);
    return panel;
}

// Takes its own copy of the Ref, since OnPanelClosed passes m_nextPanel, which is cleared here.
void UIManager::ShowPanel(Ref<AUIPanel> panel, float delay, bool instant) {
    panel->SetCanvasEnable(true);
    panel->ShowWindow(delay, instant);
    m_currentPanel = panel;
    m_nextPanel = nullptr;
}

void UIManager::OnPanelClosed(Ref<AUIPanel> panelClosed) {
    panelClosed->SetCanvasEnable(false);
    if (m_nextPanel)
        ShowPanel(m_nextPanel, m_nextShowPanelDelay, m_nextShowPanelInstant);
}

Ref<AUIPanel> UIManager::OpenPanelWithFade(WindowType type, const Callback<>& onFadeInCompleteAction, float showDelay,
                                           bool showInstantAfterFade, bool pushHistory) {
    // With no current panel there is nothing to cover: the panel opens at once and showDelay plays
    // no part.
    if (m_currentPanel)
        return CoverThenOpen(type, onFadeInCompleteAction, showDelay, showInstantAfterFade, pushHistory);
    OpenThenReveal(type, onFadeInCompleteAction, showInstantAfterFade, pushHistory);
    return GetPanel(type);
}

Ref<AUIPanel> UIManager::CoverThenOpen(WindowType type, const Callback<>& onCovered, float delay, bool showInstant,
                                       bool pushHistory) {
    // Looked up before anything changes, so an unknown class throws while the current panel can
    // still be clicked.
    const Ref<AUIPanel> panel = GetPanel(type);
    if (m_currentPanel)
        m_currentPanel->SetCanClick(false);
    // Added before the fade starts, so that its end cannot be missed. The lambda copies its
    // arguments, the callback included, because it runs after this call has returned.
    FadeManager::onFadeInFinishedAction.Add(this,
                                            [=, this] { OpenThenReveal(type, onCovered, showInstant, pushHistory); });
    // The delay holds back the fade, not the panel, which is later opened with no delay.
    FadeManager::FadeIn(delay);
    return panel;
}

void UIManager::OpenThenReveal(WindowType type, const Callback<>& onCovered, bool showInstant, bool pushHistory) {
    // Closing the previous panel instantly also keeps OpenPanel from parking the new one, so the
    // panel is already current when the callback runs.
    OpenPanel(type, {.showInstant = showInstant, .pushHistory = pushHistory, .closePreviousInstant = true});
    onCovered();
    FadeManager::FadeOut();
}

Ref<AUIPanel> UIManager::OpenPanelAllTime(WindowType type) const {
    const Ref<AUIPanel> panel = GetPanel(type);
    // The canvas, the current panel and the history stay as they are.
    panel->SetObjectActive(true);
    return panel;
}

void UIManager::ClosePanel(WindowType type) {
    const Ref<AUIPanel> panel = GetPanel(type);
    // With an empty history nothing could take the place of the current panel, so it is kept open.
    if (m_previousPanels.empty() && panel == m_currentPanel) {
        Log::Warning(this, "UIManager - You attempting to close manually the root panel");
        return;
    }
    if (panel->CanvasEnabled())
        panel->Close();
    // Done even if the panel was not visible. Only the first entry goes; a class that was pushed
    // twice stays in the history once.
    RemoveFirst(m_previousPanels, type);
}

void UIManager::ReOpenPreviousPanel() {
    if (m_previousPanels.empty())
        return;
    // If the only entry is the current panel's own class, ClosePanel below would remove it and
    // leave back() reading an empty history.
    if (m_previousPanels.size() == 1 && m_previousPanels.front() == WindowType(m_currentPanel)) {
        m_previousPanels.clear();
        return;
    }
    // Must come before the pop: with history [A] and B current, popping A first would empty the
    // history, and ClosePanel would then refuse to close B. In this order B closes, A is taken off
    // and shown.
    ClosePanel(m_currentPanel);
    const Ref<AUIPanel> previous = GetPanel(m_previousPanels.back());
    m_previousPanels.pop_back();
    // A previous panel that is hidden, or on its way out, has to be shown again. One left on
    // screen by an additive opening only gets its clicks back.
    if (!previous->CanvasEnabled() || previous->IsHiding()) {
        ShowPanel(previous, 0, false);
        return;
    }
    previous->SetCanClick(true);
    m_currentPanel = previous;
}

void UIManager::SetCurrentPanelAsRoot() {
    // With the history empty, going back does nothing and ClosePanel refuses the current panel.
    m_previousPanels.clear();
    m_rootPanel = m_currentPanel;
}

bool UIManager::HasMultiplePanelsOpen() const {
    // A panel that has been closed stays active, with its canvas off.
    const auto isOpen = [](const auto& entry) {
        return entry.second->GetObject().IsActive() && entry.second->CanvasEnabled();
    };
    return std::ranges::count_if(m_panelsDictionary, isOpen) > 1;
}

Ref<AUIPopup> UIManager::GetPopup(WindowType type) const {
    return Lookup(m_popupsDictionary, type, "popup");
}

Ref<AUIPopup> UIManager::OpenPopup(WindowType type, float delay, bool instant) {
    const Ref<AUIPopup> popup = GetPopup(type);
    if (!m_activePopup) {
        popup->SetCanvasEnable(true);
        popup->ShowWindow(delay, instant);
        SetActivePopup(popup);
        return popup;
    }
    if (popup == m_activePopup) {
        Log::Error(this, "Popup {} already opened", type.Name());
        return {};
    }
    if (Contains(m_succesivePopups, popup)) {
        Log::Error(this, "Popup {}is already in queue", type.Name());
        return {};
    }
    // Only the popup is queued, not its delay or instant flag; OnPopupClosed later opens it with
    // the defaults. The caller still gets the popup, though it is not visible yet.
    m_succesivePopups.push_back(popup);
    return popup;
}

void UIManager::ClosePopup(WindowType type, float delay, bool instant) {
    const Ref<AUIPopup> popup = GetPopup(type);
    // Before the close: an instant one makes the next popup of the queue the active one.
    if (popup == m_activePopup)
        m_activePopup = nullptr;
    // During an animated close no popup counts as active, so another OpenPopup shows its popup at
    // once instead of queueing it.
    popup->Close(delay, instant);
}

void UIManager::CloseActivePopup(bool forceClose) {
    // Forcing skips the popup's own say and also makes the close instant.
    if (m_activePopup && (forceClose || m_activePopup->BackInputAllowed()))
        ClosePopup(m_activePopup, 0, forceClose);
}

bool UIManager::RemovePopupFromQueue(WindowType type) {
    return RemoveFirst(m_succesivePopups, GetPopup(type));
}

void UIManager::OnPopupClosed(Ref<AUIPopup> popup) {
    // After ClosePopup this is already cleared; the test also keeps a different popup that has
    // become active meanwhile.
    if (popup == m_activePopup)
        m_activePopup = nullptr;
    popup->SetCanvasEnable(false);
    if (m_currentPanel)
        m_currentPanel->SetCanvasEnable(true);
    if (m_succesivePopups.empty())
        return;
    const Ref<AUIPopup> next = m_succesivePopups.front();
    // Taken off first, because OpenPopup does not remove what it shows. If another popup is active
    // by now, OpenPopup puts this one at the end of the queue.
    m_succesivePopups.erase(m_succesivePopups.begin());
    OpenPopup(next);
}

void UIManager::SetActivePopup(Ref<AUIPopup> popup) {
    // The static list decides here, not the map: a popup taken off by RemovePopup can still be
    // looked up but does not become active.
    if (!m_popups->Contains(popup) || popup == m_activePopup)
        return;
    if (m_activePopup)
        m_activePopup->Close();
    m_activePopup = popup;
}

bool UIManager::HaveAnActivePopup() const {
    return m_activePopup && m_activePopup->CanvasEnabled();
}

Ref<AUITopCanvas> UIManager::GetTopCanvas(WindowType type) const {
    return Lookup(m_topCanvasesByType, type, "topCanvas");
}

Ref<AUITopCanvas> UIManager::ShowTopCanvas(WindowType type) const {
    const Ref<AUITopCanvas> layer = GetTopCanvas(type);
    layer->SetVisible(true);
    return layer;
}

Ref<AUITopCanvas> UIManager::HideTopCanvas(WindowType type) const {
    const Ref<AUITopCanvas> layer = GetTopCanvas(type);
    layer->SetVisible(false);
    return layer;
}

void UIManager::SetupTopCanvases() {
    // Null entries go first, since the loops below dereference each layer.
    std::erase(*m_topCanvases, nullptr);
    m_topCanvasesByType.clear();
    for (const Ref<AUITopCanvas>& layer : *m_topCanvases) {
        // A second layer of a class already present is not added and gets no OnRegister.
        if (m_topCanvasesByType.Add(layer, layer))
            layer->OnRegister();
    }
    m_currencyIcons.clear();
    m_currencyBars.clear();
    // A second pass, so the layers are registered before any of their currencies are read.
    for (const Ref<AUITopCanvas>& layer : *m_topCanvases)
        MapCurrencies(layer);
}

void UIManager::MapCurrencies(const Ref<AUITopCanvas>& layer) {
    for (const auto& [currency, icon] : layer->CurrencyIcons()) {
        // The first layer to list a currency keeps it; a later one is logged and changes neither
        // map.
        if (!m_currencyIcons.Add(currency, icon))
            Log::Error(layer, "It seems that the currency : {} is in two topcanvases !", EnumName(currency));
        else if (const auto bar = layer.As<CurrencyTopCanvas>())
            m_currencyBars.Add(currency, bar);
    }
}

Ref<RectTransform> UIManager::GetTopCanvasCurrencyIconRtfm(CurrencyType currency) {
    if (const Ref<RectTransform>* icon = m_currencyIcons.Find(currency))
        return *icon;
    // Finds icons that were not there when the map was built, and stores the hit so that the next
    // call is answered from the map.
    for (const Ref<AUITopCanvas>& layer : *m_topCanvases) {
        if (const Ref<RectTransform> icon = layer ? layer->CurrencyIcons().ValueOr(currency) : nullptr)
            return m_currencyIcons[currency] = icon;
    }
    throw std::out_of_range(fmt::format("No counter of the HUD shows {}.", EnumName(currency)));
}

void UIManager::OpenProcessingPopup(std::string_view message) {
    // Works on the object alone; the popup's canvas keeps the state it had.
    m_processingPopup->SetObjectActive(true);
    m_processingPopup->SetMessage(message);
}

void UIManager::CloseProcessingPopup() {
    m_processingPopup->SetObjectActive(false);
}

void UIManager::FadeGameUI(float alpha) {
    // Stops a fade still running, so that hiding and showing in quick succession do not both drive
    // the alpha.
    m_sequence.Kill();
    m_sequence = UiTween::Fade(m_safeAreaCanvasGroup, alpha, kGameUIFadeDuration).SetEase(Ease::Linear);
}

float UIManager::ScreenWidthScaled() const {
    // A screen 1080 pixels wide with a scale factor of 1.5 gives 720 units.
    return float(Screen::width()) / canvas->ScaleFactor();
}

float UIManager::ScreenHeightScaled() const {
    return float(Screen::height()) / canvas->ScaleFactor();
}

} // namespace Zorvik
