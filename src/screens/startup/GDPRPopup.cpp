#include "screens/startup/GDPRPopup.h"

#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "services/consent/GDPRManager.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void GDPRPopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_acceptBtn", m_acceptBtn);
    fields.Required("m_tosBtn", m_tosBtn);
    fields.Required("m_privacyBtn", m_privacyBtn);
    fields.Required("m_rtv", m_rtv);
    fields.Required("m_titleText", m_titleText);
    fields.Required("m_bodyText", m_bodyText);
}

void GDPRPopup::OnCreate() {
    AUIPopup::OnCreate();
    m_acceptBtn->onClick.Add(this, &GDPRPopup::OnClickAccept);
    m_tosBtn->onClick.Add(this, [] { GDPRManager::OpenTOS(); });
    m_privacyBtn->onClick.Add(this, [] { GDPRManager::OpenPrivacy(); });
}

void GDPRPopup::OnEnable() {
    SetCanvasEnable(true);
    SetCanClick(true);

    const GameConfig::GDPR& texts = GameConfig::current().gdpr;
    m_acceptBtn->SetTitleText(texts.defaultAcceptText);
    m_tosBtn->SetTitleText(texts.defaultTOSText);
    m_privacyBtn->SetTitleText(texts.defaultPrivacyText);
    m_titleText->SetText(texts.defaultGDPRTitle);
    m_bodyText->SetText(texts.defaultGDPRText);

    SetModalVisible(true, m_rtv->ShowDuration());
    m_rtv->SetVisible(false, 0.0f);
    m_rtv->SetVisible(true);
}

void GDPRPopup::OnClickAccept() {
    SetCanClick(false);
    SetModalVisible(false, m_rtv->HideDuration());
    const auto finish = [this] {
        SetObjectActive(false);
        onAcceptGDPR();
    };
    m_rtv->SetVisible(false, std::nullopt, 0, {this, finish});
}

} // namespace Zorvik
