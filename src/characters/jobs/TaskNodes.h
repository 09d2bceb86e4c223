#pragma once

#include "characters/nodes/MovementNodes.h"

namespace Zorvik {

/// Where the pickers store a job, and the other nodes look for it, unless content names another key.
inline constexpr const char* kTaskKey = "task";

/// Whether the job still makes sense for the helper.
class IsTaskAvailableNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataAInteractable m_task = DataAInteractable::Reference(this, kTaskKey);
};

/// Walks to where a helper stands for the job. Fails if its station is gone.
class GoToTaskPoint : public WalkNode {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    State OnUpdate() override;

    DataAInteractable m_task = DataAInteractable::Reference(this, kTaskKey);
};

/// Walks to the job and waits until its zone has served the helper once. Fails when the job stops making sense, and
/// after standing there for too long.
class DoTaskNode final : public GoToTaskPoint {
public:
    void Describe(Fields& fields) override;
    void Terminate() override;

protected:
    void OnStart() override;
    void OnStop() override { StopListening(); }
    State OnUpdate() override;

private:
    void OnTaskDone(AInteractable& task);
    void StopListening() const;
    /// Keeps the clock of standing still, which every step sets back.
    bool HasIdledTooLong();

    float m_idleTimeout = 5;
    bool m_taskDone = false;
    /// Nothing while the helper walks.
    std::optional<double> m_idleTimestamp;
};

/// Shows, over a helper's head, the good that it lacks, and makes it shrug.
class PlayNoResourceAnimationNode final : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    DataParticleSystem m_particleSystem{this};
    /// On the same object as the other, or below it, so that they play together.
    DataParticleSystem m_particleSystemOutline{this};
    DataCurrencyType m_displayedCurrency{this, CurrencyType::Unknown};
    bool m_playNoTaskAnim = true;
};

} // namespace Zorvik
