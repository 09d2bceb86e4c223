#pragma once

#include "engine/scene/Component.h"
#include "progression/guidance/Task.h"

namespace Zorvik {

class CustomerManager;
class MoneyStackInteractable;
class ZorvikButton;

/// Decides whether the HUD's upgrade button shows in its world.
class TutorialManager : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void StartTutorial();

    bool m_forceCompleteTutorial = false;
    bool m_useTutorial = true;
    Ref<ZorvikButton> m_upgradeBtn;
};

/// The lessons of one world, among them that of the map button. They begin with its missions, and end with it.
class AWorldTutorial : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void StartTutorial() = 0;

    /// Once `wait` is over, shows the map button and has the player tap it. Gives that second step.
    TaskPtr TeachWorldMapButton(const TaskPtr& wait);
    /// Starts a task that is cancelled if the world goes first.
    void Run(const TaskPtr& lesson);

    Ref<ZorvikButton> m_worldMapButton;
    std::shared_ptr<Sequence> useWorldMapButtonSequence;

private:
    std::vector<TaskPtr> m_lessons;
};

/// For a world that is left by paying for the next island: lets customers in after the first missions, and teaches the
/// map button and then the hold.
class CustomTutorialManagerMap000 : public AWorldTutorial {
public:
    void Describe(Fields& fields) override;

private:
    void StartTutorial() override;
    void LetCustomersInWhenDue();
    void LearnToHoldFTUE();
    void OnHoldLearnt();

    Ref<CustomerManager> m_customerManager;
    std::shared_ptr<Sequence> holdWorldMapSequence;
};

/// For a world that is left by a bridge: lays the first bills, and teaches the map button once the bridge stands.
class CustomTutorialManagerMap001 : public AWorldTutorial {
public:
    void Describe(Fields& fields) override;

private:
    void StartTutorial() override;
    void LayFirstBills();

    Ref<MoneyStackInteractable> m_moneyStackFTUE;
};

} // namespace Zorvik
