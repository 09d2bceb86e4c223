#pragma once

#include "ui/windows/AUIWindow.h"

#include <string>

namespace Zorvik {

class Text;

/// The terms, over the loading screen of a first launch. It stands outside the window manager, and shows whenever it
/// is switched on.
class GDPRPopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;

    /// Once the popup has gone.
    Event<> onAcceptGDPR;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// With no link to open, the terms and the policy are read in the popup, in place of its words.
    enum class Page { Consent, Terms, Privacy };

    void OnClickAccept();
    void OnClickPage(Page page, bool (*openLink)());
    void ShowPage(Page page);

    Ref<ZorvikButton> m_acceptBtn;
    Ref<ZorvikButton> m_tosBtn;
    Ref<ZorvikButton> m_privacyBtn;
    Ref<ARectTransformVisibility> m_rtv;
    Ref<Text> m_titleText;
    Ref<Text> m_bodyText;
    std::string m_termsPage;
    std::string m_privacyPage;
    std::string m_backText;
    Page m_page = Page::Consent;
};

} // namespace Zorvik
