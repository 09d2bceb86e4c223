#pragma once

#include "world/interaction/AInteractable.h"
#include "world/missions/DialogCharacterName.h"

namespace Zorvik {

class DialogueData;
class ParticleSystem;
struct MissionData;

/// Starts a character's conversation when the player walks up, once.
class StoryCharacterInteractable : public AInteractable {
public:
    void SetDialog(DialogCharacterName name, const Ref<DialogueData>& dialogData);

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity&) override { return true; }
    bool EntityInteractPrediction(Entity&) override { return true; }

    /// A conversation has ended.
    static inline MissionEvent onCharacterInteraction{ContextType::Character};

private:
    void OnDialogueClosed();

    DialogCharacterName m_characterName = DialogCharacterName::Bastrel;
    Ref<DialogueData> m_dialogueData;
    Ref<Entity> m_listener;
};

/// Somebody who appears when a mission sends the player to talk to them, and stays until a later mission.
class StoryCharacter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnMainQuestStarted();
    void OnMissionStart(const MissionData& data);
    void Appear();
    void Leave();
    void PlaySpawnParticles() const;
    bool HasLeftThisWorld() const;
    /// In the save from the first appearance until the departure.
    std::string SaveKey() const;

    DialogCharacterName m_characterName = DialogCharacterName::Bastrel;
    Ref<DialogueData> m_introductionDialog;
    int m_missionIndexToDisappear = 0;
    Ref<StoryCharacterInteractable> m_interactable;
    Ref<Transform> m_model;
    Ref<ParticleSystem> m_spawnParticles;
};

} // namespace Zorvik
