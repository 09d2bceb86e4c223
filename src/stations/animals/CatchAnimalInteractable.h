#pragma once

#include "core/settings/Feedback.h"
#include "engine/tween/Tween.h"
#include "stations/common/ARingInteractable.h"

namespace Zorvik {

class AnimalLeash;
class ARectTransformVisibility;
class Image;
class ParticleSystem;
class RectTransformAnimation;
class Text;
class WorldMessageDisplay;

/// The zone around a wild cow. Stand still in it and she turns to you; wait, and she is on your leash.
class CatchAnimalInteractable final : public ARingInteractable {
public:
    void Describe(Fields& fields) override;

    void AllowAnimalToMove(bool allow) const;
    /// Tells the player that he leads a cow already.
    void ShakeBlinkMaxFeedback();

    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;
    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override;

private:
    bool IsPaddockBought() const;
    void FadeRing(float alpha) const;
    void StopCoaxing(const Entity& actor) const;
    Routine TurnToward(Vec3 direction);

    Ref<Entity> m_entityToCatch;
    Ref<AnimalLeash> m_animalLeash;
    std::string m_paddockKey;
    Ref<Image> m_interactionCircleImage;
    Ref<WorldMessageDisplay> m_needCowHouseMessage;
    Ref<ARectTransformVisibility> m_maxRtv;
    Ref<RectTransformAnimation> m_maxRectTfmAnim;
    Ref<Text> m_maxText;
    Ref<ParticleSystem> m_catchingFX;
    /// Not below the zone, which is switched off by the catch.
    Ref<ParticleSystem> m_doneCatchingFX;
    Feedback m_catchFeedback;
    RoutineHandle m_turning;
    Tween m_maxBlinkTween;
};

} // namespace Zorvik
