#include "core/settings/MissionSettings.h"

#include "engine/ui/Sprite.h"

namespace Zorvik {

void VerbConfig::Describe(Fields& fields) {
    fields("m_wording", m_wording);
    fields("icon", icon);
    fields("iconOutline", iconOutline);
    fields("m_contextualizeWording", m_contextualizeWording);
}

void MissionControllerSettings::Describe(Fields& fields) {
    fields("displayKey", displayKey);
    fields("useClaimRewardBtn", useClaimRewardBtn);
    fields("saveProgression", saveProgression);
    fields("debug", debug);
    fields("speedMultiplier", speedMultiplier);
    fields("m_gaugeFillTotalDuration", m_gaugeFillTotalDuration);
    fields("m_gaugeFillUniqueDuration", m_gaugeFillUniqueDuration);
    fields("m_delayBeforeShowingRewards", m_delayBeforeShowingRewards);
    fields("m_flyingParticleRewardLifeTime", m_flyingParticleRewardLifeTime);
    fields("m_delayAfterCollectingRewards", m_delayAfterCollectingRewards);
    fields("m_focusCameraDuration", m_focusCameraDuration);
    fields("m_topCanvasHideDuration", m_topCanvasHideDuration);
    fields("m_topCanvasShowDuration", m_topCanvasShowDuration);
    fields("m_topCanvasDelayAfterHidingPreviousMission", m_topCanvasDelayAfterHidingPreviousMission);
    fields("m_topCanvasZoomFocusTotalDuration", m_topCanvasZoomFocusTotalDuration);
}

} // namespace Zorvik
