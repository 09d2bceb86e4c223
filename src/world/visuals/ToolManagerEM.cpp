/*
 * Switches the tool in a character's hand and keeps the animator and the left hand's grip in step
 * with it. OnLink gathers the tools, OnCreate subscribes to the clip events and starts with empty
 * hands, and SetTool does each change after that. The clip events then act on whichever tool is
 * held at that moment, and a landed swing is passed on through onToolUsed. Captions run apart from
 * this, on a timer of their own.
 */
#include "world/visuals/ToolManagerEM.h"

#include "engine/Essentials.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "services/sound/SoundManager.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/HumanoidIkEM.h"

namespace Zorvik {
namespace {

/// Real seconds.
constexpr float kCaptionDuration = 0.8f;

constexpr std::pair<Key, Tool::Type> kDebugKeys[] = {
    {Key::Keypad1, Tool::Type::None},       {Key::Keypad2, Tool::Type::Axe},    {Key::Keypad3, Tool::Type::Pickaxe},
    {Key::Keypad4, Tool::Type::FishingRod}, {Key::Keypad5, Tool::Type::Sickle},
};

// Null when the entity has no animation module, which callers take as nothing to animate.
Ref<Animator> AnimatorOf(const Entity& entity) {
    return entity.CharacterAnimation() ? entity.CharacterAnimation()->animator() : nullptr;
}

} // namespace

void ToolManagerEM::Describe(Fields& fields) {
    fields.Required("m_toolHandlerTRS", m_toolHandlerTRS);
    fields("m_toolDictionary", m_toolDictionary);
    fields("m_newToolUnlockedText", m_newToolUnlockedText);
}

void ToolManagerEM::SetTool(Tool::Type type, bool needAnimation) {
    // The old tool is put away before m_currentTool changes, because SetToolAnimation reads the
    // name of the bool from it. Otherwise the old bool would stay set.
    if (m_currentTool) {
        m_currentTool->SetObjectActive(false);
        SetToolAnimation(false);
    }
    m_currentToolType = type;
    // A type that this character lacks also gives null here, so the hand is empty while
    // m_currentToolType still holds the type asked for.
    m_currentTool = type == Tool::Type::None ? nullptr : GetTool(type);
    if (m_currentTool) {
        m_currentTool->SetObjectActive(true);
        if (needAnimation)
            SetToolAnimation(true);
    }

    const Ref<HumanoidIkEM> ik = linkedEntity()->HumanoidIK();
    if (!ik)
        return;
    // Without a grip only the flag is cleared; leftHandTarget keeps its last value.
    ik->hasIK = m_currentTool && m_currentTool->LeftHandIkTarget();
    if (ik->hasIK)
        ik->leftHandTarget = m_currentTool->LeftHandIkTarget();
}

void ToolManagerEM::ShowNewToolUnlockedText(Tool::Type type) {
    if (type == Tool::Type::Pickaxe)
        ShowCaption("Pickaxe Unlocked");
    else
        ShowCaption(type == Tool::Type::Axe ? "Axe Unlocked" : "");
}

void ToolManagerEM::ToolStartAE() const {
    if (m_currentTool && m_currentTool->onStartUseSound && SoundManager::Instance())
        SoundManager::Instance()->PlaySound(m_currentTool->onStartUseSound);
}

void ToolManagerEM::ToolUsedAE() const {
    if (!m_currentTool)
        return;
    m_currentTool->PlayOnHitFeedbacks();
    onToolUsed(*linkedEntity());
}

void ToolManagerEM::OnLink() {
    EntityModule::OnLink();
    if (m_newToolUnlockedText)
        m_captionVisibility = m_newToolUnlockedText->GetComponent<ARectTransformVisibility>();
    // A dictionary filled in content is taken as it is, without a search below the hand.
    if (!m_toolHandlerTRS || !m_toolDictionary.empty())
        return;
    // Inactive tools have to be included, since a tool that is not held has its object switched
    // off.
    for (const Ref<Tool>& tool : m_toolHandlerTRS->GetComponentsInChildren<Tool>(Inactive::Include))
        m_toolDictionary.Add(tool->toolType, tool);
}

void ToolManagerEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void ToolManagerEM::OnCreate() {
    if (const Ref<Animator> animator = AnimatorOf(*linkedEntity())) {
        animator->On("ToolStartAE").Add(this, &ToolManagerEM::ToolStartAE);
        animator->On("ToolUsedAE").Add(this, &ToolManagerEM::ToolUsedAE);
    }
    // Nothing is held yet, so this mainly clears the left hand's IK flag.
    SetTool(Tool::Type::None, true);
    if (m_captionVisibility)
        m_captionVisibility->SetVisible(false, true);
}

void ToolManagerEM::OnUpdate() {
    if (!linkedEntity()->IsPlayer())
        return;
    for (const auto& [key, type] : kDebugKeys) {
        if (Input::WasPressed(key))
            SetTool(type, true);
    }
}

void ToolManagerEM::SetToolAnimation(bool isOn) const {
    // The caller must make sure that a tool is held, as its bool's name is read here.
    if (const Ref<Animator> animator = AnimatorOf(*linkedEntity()))
        animator->SetBool(m_currentTool->toolAnimBoolName, isOn);
}

void ToolManagerEM::ShowCaption(std::string_view text) {
    if (!m_captionVisibility)
        return;
    if (!text.empty())
        m_newToolUnlockedText->SetText(text);
    m_captionVisibility->SetVisible(true);
    // Counted in real time, so slowed or paused game time does not keep the caption up.
    Tween::DelayedCall(this, kCaptionDuration, [this] { m_captionVisibility->SetVisible(false); }).SetRealTime();
}

} // namespace Zorvik
