#pragma once

#include "core/economy/CurrencyType.h"
#include "core/settings/Feedback.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

class CanvasGroup;
class Image;
class WorldMessageDisplay;

/// A wild bird's side of a chase: its gauge empties while it is in the player's cone, and then it is on his stack.
class CatchBehaviorEM final : public EntityModule {
public:
    void Describe(Fields& fields) override;

    bool IsBeingChased() const { return m_isBeingChased; }
    /// True in every frame of a chase, false once at its end.
    void SetIsBeingChased(bool isChased);
    /// One frame of being caught, or the start of getting away.
    void UpdateCatchProgression();

    /// If the entity is this bird, says why it cannot be caught now, if there is a reason.
    void ShowNotAllowedToChaseWorldMessage(Entity& entity);
    void RemoveNotAllowedToChaseWorldMessage();

    const Ref<SceneObject>& Model() const { return m_modelGO; }
    void SetModel(const Ref<SceneObject>& model) { m_modelGO = model; }

    Event<Entity&> onCatched;

protected:
    void AttachModule() override;
    void OnCreate() override;

private:
    void AddProgress(float seconds);
    void GetCaught();
    Routine Recover();
    void FadeGauge(float alpha, float duration) const;
    /// Follows from the routine, so that a bird which is caught or destroyed cannot silence the others for good.
    static bool CanShowMessage() { return !m_waitBeforeCannotChaseMessageCR->IsRunning(); }
    static Routine HoldMessagesBack();

    /// Of all birds together: the first few messages come freely, later ones with a pause after each.
    static inline Static<int> m_currentAmountOfMessageShowed;
    static inline Static<RoutineHandle> m_waitBeforeCannotChaseMessageCR;

    Ref<CanvasGroup> m_chasingGaugeCanvasGroup;
    Ref<Image> m_chasingGaugeImage;
    Ref<WorldMessageDisplay> m_notAllowedToChaseWorldMessage;
    Ref<WorldMessageDisplay> m_stackFullWorldMessage;
    CurrencyType m_currencyToGiveWhenCatched = CurrencyType::Unknown;
    Feedback m_catchFeedback;
    /// For a designer's own use: the caught bird takes its plumage from its visual.
    int m_skinIndex = 0;
    /// Seconds out of the cone before the gauge refills.
    float m_timeBeforeSafe = 0.5f;
    float m_timeRequiredToCatch = 1.75f;
    Ref<SceneObject> m_modelGO;
    /// Seconds.
    float m_currentCatchProgression = 0;
    bool m_isBeingChased = false;
};

} // namespace Zorvik
