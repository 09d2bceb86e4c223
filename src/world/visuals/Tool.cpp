/*
 * Names the content fields of a held tool and plays its feedback when a swing lands.
 */
#include "world/visuals/Tool.h"

#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "services/sound/SoundInfo.h"

namespace Zorvik {

void Tool::Describe(Fields& fields) {
    // ToolManagerEM files the tools it finds under this type, so a tool has to state it.
    fields.Required("toolType", toolType);
    fields("toolName", toolName);
    fields("toolAnimBoolName", toolAnimBoolName);
    fields("toolSprite", toolSprite);
    fields("toolSpriteOutline", toolSpriteOutline);
    fields("m_leftHandIkTarget", m_leftHandIkTarget);
    fields("m_feedbackOnUse", m_feedbackOnUse);
    fields("m_particleSystem", m_particleSystem);
    fields("onStartUseSound", onStartUseSound);
}

void Tool::PlayOnHitFeedbacks() const {
    m_feedbackOnUse.Play(FeedbackFlags::Everything);
    // The particles are optional; the feedback plays with or without them.
    if (m_particleSystem)
        m_particleSystem->Play();
}

} // namespace Zorvik
