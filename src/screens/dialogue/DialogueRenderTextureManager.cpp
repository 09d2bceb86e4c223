/*
 * Keeps a stage and a camera for each side of the dialogue and puts the right speaker on it. On
 * load it hands both cameras to DialoguePopup and subscribes to the popup's events, which then
 * bring characters on and clear them away. Each side has its own list of instances, which grows
 * when a new name speaks there and is reused afterwards, so hiding deactivates objects and
 * destroys nothing.
 */
#include "screens/dialogue/DialogueRenderTextureManager.h"

#include "engine/Essentials.h"
#include "engine/render/Camera.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialoguePopup.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

void DialogueRenderTextureManager::Describe(Fields& fields) {
    fields.Required("m_leftCharacterParent", m_leftCharacterParent);
    fields.Required("m_rightCharacterParent", m_rightCharacterParent);
    fields.Required("m_leftCamera", m_leftCamera);
    fields.Required("m_rightCamera", m_rightCamera);
}

void DialogueRenderTextureManager::OnLoad() {
    const Ref<DialoguePopup> popup = UIManager::Instance()->GetPopup<DialoguePopup>();
    popup->SetCameras(m_leftCamera, m_rightCamera);
    popup->onWindowClosed.Add(this, &DialogueRenderTextureManager::HideAllCharacter);
    DialoguePopup::onSetupDialogueCharacterAction.Add(this, &DialogueRenderTextureManager::ShowCharacter);
    // Loading is reported as done last, when the popup already has its cameras and both handlers
    // are in place.
    m_loadingElement->EndLoading(true);
}

void DialogueRenderTextureManager::ShowCharacter(DialogueCharacter& character, bool isLeftSide,
                                                 const std::string& anim) {
    (isLeftSide ? m_leftCamera : m_rightCamera)->SetEnabled(true);
    std::vector<Ref<DialogueCharacter>>& cast = isLeftSide ? m_leftCharacterList : m_rightCharacterList;
    // The lists hold copies made by Instantiate, so the character passed in is not itself in them.
    // The displayed name is what ties a copy to its source.
    const auto isSpeaker = [&](const Ref<DialogueCharacter>& actor) {
        return actor->displayedName == character.displayedName;
    };
    if (std::ranges::none_of(cast, isSpeaker)) {
        const Ref<Transform>& stage = isLeftSide ? m_leftCharacterParent : m_rightCharacterParent;
        cast.push_back(Instantiate(Ref<DialogueCharacter>(character), stage));
        cast.back()->SetUIRenderLayerForCamera();
    }
    // The whole side is walked so that the former speaker goes off in the same pass. With A and B
    // in the list and B speaking, A is deactivated while B is activated and then animated.
    for (const Ref<DialogueCharacter>& actor : cast) {
        actor->SetObjectActive(isSpeaker(actor));
        if (isSpeaker(actor)) {
            actor->SetAnimatorSpeed(1);
            actor->PlayAnimation(anim);
        }
    }
}

void DialogueRenderTextureManager::HideAllCharacter() const {
    for (const auto* cast : {&m_leftCharacterList, &m_rightCharacterList}) {
        for (const Ref<DialogueCharacter>& actor : *cast)
            actor->SetObjectActive(false);
    }
    m_leftCamera->SetEnabled(false);
    m_rightCamera->SetEnabled(false);
}

} // namespace Zorvik
