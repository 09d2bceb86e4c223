#pragma once

#include "core/loading/LoadingElement.h"
#include "ui/windows/AUITopCanvas.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class CurrencyTopCanvas;
class ProcessingPopup;

/// Names a class of window: `typeid(SettingsPopup)`, `this`, or a Ref to the window.
class WindowType {
public:
    WindowType(const std::type_info& type) : m_type(&type) {}
    WindowType(const UICanvasParent* window) : m_type(&typeid(*window)) {}
    template <class T>
    WindowType(const Ref<T>& window) : WindowType(&*window) {}

    std::string Name() const { return TypeName(*m_type); }
    bool operator==(const WindowType& other) const { return *m_type == *other.m_type; }

private:
    const std::type_info* m_type;
};

/// How a panel takes the place of the current one. By default the old one leaves while the new one comes in.
struct PanelOpening {
    float showDelay = 0;
    bool showInstant = false;
    /// Closes the current panel, and remembers it for the way back.
    bool pushHistory = true;
    /// Leaves the current panel on screen.
    bool additive = false;
    bool closePreviousInstant = false;
    /// With this and the two above off, the new panel waits until the old one has gone.
    bool closeAndOpenSimultaneous = true;
};

/// Owns every panel, popup and HUD layer, and finds them by class. Asking for a class that it lacks throws.
class UIManager final : public Manager<UIManager> {
public:
    void Describe(Fields& fields) override;

    Ref<AUIPanel> GetPanel(WindowType type) const;
    Ref<AUIPanel> OpenPanel(WindowType type, const PanelOpening& opening = {});
    /// Swaps the panels behind the screen fade, and calls back while the screen is covered.
    Ref<AUIPanel> OpenPanelWithFade(WindowType type, const Callback<>& onFadeInCompleteAction = {}, float showDelay = 0,
                                    bool showInstantAfterFade = false, bool pushHistory = true);
    /// Only activates the panel's object.
    Ref<AUIPanel> OpenPanelAllTime(WindowType type) const;
    /// Hides it and takes it out of the history; the current panel stays what it is.
    void ClosePanel(WindowType type);
    /// Shows the panel that was waiting for this one to go.
    void OnPanelClosed(Ref<AUIPanel> panelClosed);
    void ReOpenPreviousPanel();
    void OnBackPreviousPanel() { ReOpenPreviousPanel(); }
    void SetCurrentPanelAsRoot();
    bool HasMultiplePanelsOpen() const;

    Ref<AUIPopup> GetPopup(WindowType type) const;
    /// Shows it, or queues it behind the active popup. Absent if it is active or queued already.
    Ref<AUIPopup> OpenPopup(WindowType type, float delay = 0, bool instant = false);
    void ClosePopup(WindowType type, float delay = 0, bool instant = false);
    /// Forced, any popup goes at once; otherwise only one that allows the back key, with its animation.
    void CloseActivePopup(bool forceClose = false);
    /// False if it was not waiting.
    bool RemovePopupFromQueue(WindowType type);
    /// Called by a popup at the end of its hide; opens the next in the queue.
    void OnPopupClosed(Ref<AUIPopup> popup);
    void SetActivePopup(Ref<AUIPopup> popup);
    bool HaveAnActivePopup() const;

    Ref<AUITopCanvas> GetTopCanvas(WindowType type) const;
    Ref<AUITopCanvas> ShowTopCanvas(WindowType type) const;
    Ref<AUITopCanvas> HideTopCanvas(WindowType type) const;
    /// Registers the HUD layers and their currencies afresh.
    void SetupTopCanvases();
    /// The icon of a currency's counter in the HUD; throws if it has none.
    Ref<RectTransform> GetTopCanvasCurrencyIconRtfm(CurrencyType currency);

    template <class T>
    Ref<T> GetPanel() const {
        return GetPanel(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> OpenPanel(const PanelOpening& opening = {}) {
        return OpenPanel(typeid(T), opening).template As<T>();
    }
    /// Covers the screen first even when no panel is current.
    template <class T>
    Ref<T> OpenPanelWithFade(const Callback<>& onFadeInCompleteAction = {}, float showDelay = 0,
                             bool showInstantAfterFade = false, bool pushHistory = true) {
        return CoverThenOpen(typeid(T), onFadeInCompleteAction, showDelay, showInstantAfterFade, pushHistory)
            .template As<T>();
    }
    template <class T>
    Ref<T> OpenPanelAllTime() const {
        return OpenPanelAllTime(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> GetPopup() const {
        return GetPopup(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> OpenPopup(float delay = 0, bool instant = false) {
        return OpenPopup(typeid(T), delay, instant).template As<T>();
    }
    template <class T>
    Ref<T> GetTopCanvas() const {
        return GetTopCanvas(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> ShowTopCanvas() const {
        return ShowTopCanvas(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> HideTopCanvas() const {
        return HideTopCanvas(typeid(T)).template As<T>();
    }

    /// These change only the lists of known windows, not what is registered.
    static void AddPanel(const Ref<AUIPanel>& panel) { m_panels->Add(panel); }
    static void RemovePanel(const Ref<AUIPanel>& panel) { m_panels->Remove(panel); }
    static void AddPopup(const Ref<AUIPopup>& popup) { m_popups->Add(popup); }
    static void RemovePopup(const Ref<AUIPopup>& popup) { m_popups->Remove(popup); }

    /// What the back key does. `force` overrules a panel that refuses it, never a popup.
    void Back(bool force = false);
    void OpenProcessingPopup(std::string_view message);
    void CloseProcessingPopup();
    void HideGameUI() { FadeGameUI(0); }
    void ShowGameUI() { FadeGameUI(1); }

    /// The screen in interface units.
    float ScreenWidthScaled() const;
    float ScreenHeightScaled() const;
    Ref<CanvasGroup> SafeAreaCanvasGroup() const { return m_safeAreaCanvasGroup; }
    Ref<AUIPanel> currentPanel() const { return m_currentPanel; }
    Ref<AUIPanel> nextPanel() const { return m_nextPanel; }
    Ref<AUIPanel> rootPanel() const { return m_rootPanel; }
    Ref<AUIPopup> activePopup() const { return m_activePopup; }
    /// The most recent last.
    const std::vector<WindowType>& previousPanels() const { return m_previousPanels; }
    const auto& panelsDictionary() const { return m_panelsDictionary; }
    const auto& popupsDictionary() const { return m_popupsDictionary; }
    const auto& topCanvases() const { return m_topCanvasesByType; }
    const auto& topCanvasCurrencyRtfmDictionary() const { return m_currencyIcons; }
    /// The bar that shows each currency.
    const auto& topCanvasesDictionary() const { return m_currencyBars; }

    Ref<Canvas> canvas;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnLoad() override;
    void OnConnectionChanged(bool connected);
    void CollectWindows();
    void RegisterWindows();
    void MapCurrencies(const Ref<AUITopCanvas>& layer);
    void ShowPanel(Ref<AUIPanel> panel, float delay, bool instant);
    Ref<AUIPanel> CoverThenOpen(WindowType type, const Callback<>& onCovered, float delay, bool showInstant,
                                bool pushHistory);
    void OpenThenReveal(WindowType type, const Callback<>& onCovered, bool showInstant, bool pushHistory);
    void FadeGameUI(float alpha);

    static inline Static<OrderedSet<Ref<AUIPanel>>> m_panels;
    static inline Static<OrderedSet<Ref<AUIPopup>>> m_popups;
    static inline Static<std::vector<Ref<AUITopCanvas>>> m_topCanvases;

    Ref<AUIPanel> m_firstPanelToOpen;
    Ref<ProcessingPopup> m_processingPopup;
    Ref<CanvasGroup> m_safeAreaCanvasGroup;

    OrderedMap<WindowType, Ref<AUIPanel>> m_panelsDictionary;
    OrderedMap<WindowType, Ref<AUIPopup>> m_popupsDictionary;
    OrderedMap<WindowType, Ref<AUITopCanvas>> m_topCanvasesByType;
    OrderedMap<CurrencyType, Ref<RectTransform>> m_currencyIcons;
    OrderedMap<CurrencyType, Ref<CurrencyTopCanvas>> m_currencyBars;
    std::vector<WindowType> m_previousPanels;
    Ref<AUIPanel> m_currentPanel;
    Ref<AUIPanel> m_nextPanel;
    Ref<AUIPanel> m_rootPanel;
    float m_nextShowPanelDelay = 0;
    bool m_nextShowPanelInstant = false;
    Ref<AUIPopup> m_activePopup;
    std::vector<Ref<AUIPopup>> m_succesivePopups;
    Tween m_sequence;
};

} // namespace Zorvik
