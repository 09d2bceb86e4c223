/*
 * Shows a character when a mission asks the player to talk to them, runs the conversation and
 * removes the character at a later mission. A flag in the save decides the initial visibility, and
 * after that each mission start can trigger Appear or Leave. Appear hands the introduction to the
 * interactable, which holds the player still while the dialogue is open and then raises
 * onCharacterInteraction.
 */
#include "progression/story/StoryCharacter.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "progression/missions/MainQuestManager.h"
#include "screens/dialogue/DialoguePopup.h"
#include "ui/windows/UIManager.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {
namespace {

constexpr float kScaleDuration = 0.5f;

} // namespace

void StoryCharacterInteractable::SetDialog(DialogCharacterName name, const Ref<DialogueData>& dialogData) {
    m_characterName = name;
    m_dialogueData = dialogData;
}

void StoryCharacterInteractable::Interact(InteractData& data) {
    const Ref<DialoguePopup> popup = DialoguePopup::Open(m_dialogueData);
    // Without a popup nothing has been locked yet, so the player stays free to move.
    if (!popup)
        return;
    m_listener = data.entity;
    m_listener->movement()->AllowMovement(false);
    popup->onWindowClosed.Add(this, &StoryCharacterInteractable::OnDialogueClosed);
}

void StoryCharacterInteractable::OnDialogueClosed() {
    // Drops the subscription, so that a later conversation in the same popup does not call back
    // here.
    UIManager::Instance()->GetPopup<DialoguePopup>()->onWindowClosed.RemoveAll(this);
    m_listener->movement()->AllowMovement(true);
    onCharacterInteraction.Invoke(CharacterContext(m_characterName));
    SetObjectActive(false);
}

void StoryCharacter::Describe(Fields& fields) {
    fields("m_characterName", m_characterName);
    fields.Required("m_introductionDialog", m_introductionDialog);
    fields("m_missionIndexToDisappear", m_missionIndexToDisappear);
    fields.Required("m_interactable", m_interactable);
    fields.Required("m_model", m_model);
    fields("m_spawnParticles", m_spawnParticles);
}

void StoryCharacter::OnCreate() {
    MainQuestManager::OnMainQuestControllerStarted.Add(this, &StoryCharacter::OnMainQuestStarted);
    const bool hasAppeared = GameDatas::current().taskSavesDictionary.Contains(SaveKey());
    m_model->SetObjectActive(hasAppeared);
    GetTransform().SetLocalScale(hasAppeared ? 1.0f : 0.0f);
}

// The flag is the character's, and he may have appeared in another world since he left this one.
void StoryCharacter::OnStart() {
    // Overrides what OnCreate took from the flag, which says nothing about the world.
    if (HasLeftThisWorld()) {
        m_model->SetObjectActive(false);
        GetTransform().SetLocalScale(0.0f);
    }
}

bool StoryCharacter::HasLeftThisWorld() const {
    const Ref<MissionLibrairy> library = MainQuestManager::Instance()->CurrentMissionLibrairy();
    if (!library)
        return false;
    const auto& missions = library->allMissions;
    // Matches the index, not the position in the list. If no mission has it, the search yields the
    // end, which is never below `reached`, so the character has not left.
    const auto departure =
        std::ranges::find(missions, float(m_missionIndexToDisappear), &MissionLibrairy::Mission::index);
    // A departure at the mission being run happens when that mission starts again.
    const int running = GameDatas::current().OnMilestoneRead(library->Name());
    // A negative milestone counts the whole list as reached. With the departure at position 4, a
    // save running mission 4 gives 4 < 4, still present, and one running mission 5 gives 4 < 5,
    // gone.
    const auto reached = running < 0 ? std::ssize(missions) : std::min<ptrdiff_t>(running, std::ssize(missions));
    return departure - missions.begin() < reached;
}

void StoryCharacter::OnMainQuestStarted() {
    MissionController& quest = *MainQuestManager::Instance()->mainQuestController();
    quest.onMissionInit.Add(this, &StoryCharacter::OnMissionStart);
    // The subscription brings only later missions, so the current one is passed in by hand. This
    // also offers the conversation again when a world is loaded during its mission.
    OnMissionStart({quest.currentMission, 0, 1, {}});
}

void StoryCharacter::OnMissionStart(const MissionData& data) {
    if (!data.mission)
        return;
    if (data.mission->index == float(m_missionIndexToDisappear))
        Leave();
    const MissionInfo& info = *data.mission->missionInfo;
    const auto* asksFor = info.GetCurrentContext<CharacterContext>();
    if (info.verb == VerbType::Interact && asksFor && asksFor->characterName == m_characterName)
        Appear();
}

void StoryCharacter::Appear() {
    GameDatas::current().OnTaskCompletedPermanent(SaveKey());
    m_model->SetObjectActive(true);
    // OnCreate leaves the root at scale 0 for a character not seen before, which would hide the
    // model however it is animated.
    GetTransform().SetLocalScale(1.0f);
    Tween::Scale(m_model, 0, kScaleDuration)
        .From()
        .SetEase(Ease::OutSine)
        .OnComplete({this, &StoryCharacter::PlaySpawnParticles});
    m_interactable->SetDialog(m_characterName, m_introductionDialog);
    m_interactable->Init();
}

void StoryCharacter::Leave() {
    PlaySpawnParticles();
    // Cleared before the animation, so the departure does not depend on the tween finishing.
    GameDatas::current().OnMilestoneClear(SaveKey());
    const auto vanish = [this] { SetObjectActive(false); };
    Tween::Scale(m_model, 0, kScaleDuration).SetEase(Ease::OutSine).OnComplete({this, vanish});
}

void StoryCharacter::PlaySpawnParticles() const {
    if (m_spawnParticles)
        m_spawnParticles->Play();
}

// Built from the name alone, so the flag is shared between worlds, and renaming an enumerator
// orphans the flag in existing saves.
std::string StoryCharacter::SaveKey() const {
    return EnumName(m_characterName) + " has appeared";
}

} // namespace Zorvik
