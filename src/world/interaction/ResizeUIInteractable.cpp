/*
 * Scales a bubble between a far and a close factor as actors enter and leave the zone; a subclass
 * also shows and hides a panel. The scale found at start is the reference that the factors
 * multiply, so OnStart has to record it before anything resizes the bubble. The factors come from
 * the component or from the settings, and are looked up at each use.
 */
#include "world/interaction/ResizeUIInteractable.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void ResizeUIInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_resizedTfm", m_resizedTfm);
    fields("m_specifyScale", m_specifyScale);
    fields("m_farScale", m_farScale);
    fields("m_closeScale", m_closeScale);
}

void ResizeUIInteractable::OnStart() {
    const auto& settings = GameConfig::current().ui;
    Init();
    // With resizing off, this object is switched off as a whole and the bubble keeps the scale it
    // came with.
    SetObjectActive(settings.bubbleResizeEnabled);
    // Has to be read before the scale is set below. Just x is kept, as one factor for the whole
    // bubble: an origin of 2 with a far size of 0.6 starts at 1.2.
    m_scaleOrigin = m_resizedTfm->LocalScale().x;
    // At the size it comes back to whenever the player leaves, so that a first visit does not change it.
    if (settings.bubbleResizeEnabled)
        m_resizedTfm->SetLocalScale(m_scaleOrigin * FarSize());
}

void ResizeUIInteractable::OnActorZoneEnter(Entity&) {
    Resize(m_specifyScale ? m_closeScale : GameConfig::current().ui.bubbleCloseSize);
}

void ResizeUIInteractable::OnActorZoneExit(Entity&) {
    Resize(FarSize());
}

float ResizeUIInteractable::FarSize() const {
    return m_specifyScale ? m_farScale : GameConfig::current().ui.bubbleFarSize;
}

void ResizeUIInteractable::Resize(float factor) {
    const auto& settings = GameConfig::current().ui;
    // Otherwise a quick step in and out would leave two tweens pulling towards different sizes.
    m_scaleTween.Kill();
    m_scaleTween = Tween::Scale(m_resizedTfm, m_scaleOrigin * factor, settings.resizeBubbleDuration)
                       .SetEase(settings.resizeBubbleEase);
}

void ResizeConverterUIInteractable::Describe(Fields& fields) {
    ResizeUIInteractable::Describe(fields);
    fields.Required("m_infoRtv", m_infoRtv);
}

void ResizeConverterUIInteractable::OnStart() {
    ResizeUIInteractable::OnStart();
    if (GameConfig::current().ui.bubbleResizeEnabled)
        m_infoRtv->SetVisible(false, 0.0f);
}

void ResizeConverterUIInteractable::OnActorZoneEnter(Entity& entity) {
    ResizeUIInteractable::OnActorZoneEnter(entity);
    m_infoRtv->SetVisible(true);
}

void ResizeConverterUIInteractable::OnActorZoneExit(Entity& entity) {
    ResizeUIInteractable::OnActorZoneExit(entity);
    m_infoRtv->SetVisible(false);
}

} // namespace Zorvik
