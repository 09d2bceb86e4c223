#pragma once

#include "engine/tween/Tween.h"
#include "world/interaction/APassiveInteractable.h"

namespace Zorvik {

class ARectTransformVisibility;

/// Keeps a station's bubble small until the player walks up to it.
class ResizeUIInteractable : public APassiveInteractable {
public:
    void Describe(Fields& fields) override;

    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;

protected:
    void OnStart() override;

private:
    /// A factor of the bubble's own scale.
    float FarSize() const;
    void Resize(float factor);

    Ref<Transform> m_resizedTfm;
    /// Whether the two sizes below hold, in place of the settings'.
    bool m_specifyScale = false;
    float m_farScale = 0.6f;
    float m_closeScale = 1;
    float m_scaleOrigin = 1;
    Tween m_scaleTween;
};

/// Also shows a panel of details while the player is near.
class ResizeConverterUIInteractable : public ResizeUIInteractable {
public:
    void Describe(Fields& fields) override;

    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;

protected:
    void OnStart() override;

private:
    Ref<ARectTransformVisibility> m_infoRtv;
};

} // namespace Zorvik
