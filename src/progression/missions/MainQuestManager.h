#pragma once

#include "core/loading/LoadingElement.h"
#include "engine/tween/Tween.h"
#include "progression/missions/MissionController.h"

namespace Zorvik {

class ZorvikButton;

/// Runs the missions of the current world.
class MainQuestManager : public Manager<MainQuestManager> {
public:
    void Describe(Fields& fields) override;

    /// Stops the running quest, and starts that of the current world a moment later.
    void StartMainQuests();
    /// Before a journey onward: reports to analytics that the missions of this world are over, done or not.
    void CloseMainQuests() const;
    /// Reports a finished mission as a "quest" event.
    void SendEvent(const MissionLibrairy::Mission& mission) const;

    /// Absent before the first quest starts; between two worlds it is the stopped one.
    Ref<MissionController> mainQuestController() const { return m_mainQuestController.get(); }
    /// Absent for a world with none.
    Ref<MissionLibrairy> CurrentMissionLibrairy() const;
    /// By world index.
    const std::vector<Ref<MissionLibrairy>>& questLibrairies() const { return m_questLibrairies; }

    /// Raised for each world, even one whose missions are all done.
    static inline StaticEvent<> OnMainQuestControllerStarted;

private:
    void OnCreate() override;
    void StartController();

    std::vector<Ref<MissionLibrairy>> m_questLibrairies;
    /// When false, the HUD's upgrade button starts hidden whatever the save says.
    bool m_useUpgradeTutorial = false;
    Ref<ZorvikButton> m_upgradeBtn;
    std::unique_ptr<MissionController> m_mainQuestController;
    Tween m_pendingStart;
};

} // namespace Zorvik
