/*
 * Asks for consent, and lets the terms and the privacy policy be read first, either through a link
 * or as pages inside the popup. Switching the object on resets it to the consent page and plays
 * the entrance. The two page buttons go through OnClickPage to ShowPage, which keeps m_page, the
 * texts and the button titles in step. Accepting plays the exit, switches the object off and only
 * then raises onAcceptGDPR.
 */
#include "screens/startup/GDPRPopup.h"

#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "services/consent/GDPRManager.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

constexpr float kPageTurnDuration = 0.25f;
constexpr float kPageTurnScale = 0.9f;

} // namespace

void GDPRPopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_acceptBtn", m_acceptBtn);
    fields.Required("m_tosBtn", m_tosBtn);
    fields.Required("m_privacyBtn", m_privacyBtn);
    fields.Required("m_rtv", m_rtv);
    fields.Required("m_titleText", m_titleText);
    fields.Required("m_bodyText", m_bodyText);
    fields("m_termsPage", m_termsPage);
    fields("m_privacyPage", m_privacyPage);
    fields("m_backText", m_backText);
}

void GDPRPopup::OnCreate() {
    AUIPopup::OnCreate();
    m_acceptBtn->onClick.Add(this, &GDPRPopup::OnClickAccept);
    m_tosBtn->onClick.Add(this, [this] { OnClickPage(Page::Terms, &GDPRManager::OpenTOS); });
    m_privacyBtn->onClick.Add(this, [this] { OnClickPage(Page::Privacy, &GDPRManager::OpenPrivacy); });
}

void GDPRPopup::OnEnable() {
    SetCanvasEnable(true);
    // OnClickAccept turns clicks off and leaves them off, so each showing has to turn them on
    // again.
    SetCanClick(true);

    m_acceptBtn->SetTitleText(GameConfig::current().gdpr.defaultAcceptText);
    ShowPage(Page::Consent);

    SetModalVisible(true, m_rtv->ShowDuration());
    // Puts the panel in its hidden state with no duration, so that the entrance below starts from
    // there.
    m_rtv->SetVisible(false, 0.0f);
    m_rtv->SetVisible(true);
}

// The button of the open page leads back to the consent page and tries no link. Otherwise the link
// comes first, and the page is shown only if openLink returns false and there are words for it.
// From Terms, a click on the privacy button can thus go straight to Privacy.
void GDPRPopup::OnClickPage(Page page, bool (*openLink)()) {
    const std::string& words = page == Page::Terms ? m_termsPage : m_privacyPage;
    if (m_page != page && (openLink() || words.empty()))
        return;
    ShowPage(m_page == page ? Page::Consent : page);
    Tween::Scale(m_bodyText->GetTransform(), 1, kPageTurnDuration)
        .From(kPageTurnScale)
        .SetEase(Ease::OutBack)
        .SetRealTime();
}

void GDPRPopup::ShowPage(Page page) {
    m_page = page;
    const GameConfig::GDPR& texts = GameConfig::current().gdpr;
    // The button of the page being read turns into the way back, while the other keeps its own
    // title.
    m_tosBtn->SetTitleText(page == Page::Terms ? m_backText : texts.defaultTOSText);
    m_privacyBtn->SetTitleText(page == Page::Privacy ? m_backText : texts.defaultPrivacyText);
    switch (page) {
    case Page::Consent:
        m_titleText->SetText(texts.defaultGDPRTitle);
        m_bodyText->SetText(texts.defaultGDPRText);
        break;
    case Page::Terms:
        m_titleText->SetText(texts.defaultTOSText);
        m_bodyText->SetText(m_termsPage);
        break;
    case Page::Privacy:
        m_titleText->SetText(texts.defaultPrivacyText);
        m_bodyText->SetText(m_privacyPage);
        break;
    }
}

void GDPRPopup::OnClickAccept() {
    // Clicks go off before the exit starts, so a second tap cannot start another exit and raise
    // the event twice.
    SetCanClick(false);
    SetModalVisible(false, m_rtv->HideDuration());
    const auto finish = [this] {
        // The popup is switched off before listeners run, so they find it already gone.
        SetObjectActive(false);
        onAcceptGDPR();
    };
    m_rtv->SetVisible(false, std::nullopt, 0, {this, finish});
}

} // namespace Zorvik
