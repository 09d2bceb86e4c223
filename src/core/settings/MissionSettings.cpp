/*
 * Binds the wording of mission verbs and the pacing of mission controllers to named fields, with
 * limits on the durations. The stored durations are unscaled; the getters in the header divide
 * them by speedMultiplier on each call.
 */
#include "core/settings/MissionSettings.h"

#include "engine/ui/Sprite.h"

namespace Zorvik {

namespace {

// A step of a mission's presentation that lasts longer than this holds the player up.
constexpr float kLongestStep = 60;

} // namespace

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
    // A larger value shortens the waits: a step of 1 second lasts 0.1 at 10 and 10 seconds at 0.1.
    // Zero must stay out of range, because the getters divide by it.
    fields("speedMultiplier", speedMultiplier).InRange(0.1, 10);
    fields("m_gaugeFillTotalDuration", m_gaugeFillTotalDuration).InRange(0, kLongestStep);
    fields("m_gaugeFillUniqueDuration", m_gaugeFillUniqueDuration).InRange(0, kLongestStep);
    fields("m_delayBeforeShowingRewards", m_delayBeforeShowingRewards).InRange(0, kLongestStep);
    // This is a pair, x and y, each with its own getter; the others are single durations.
    fields("m_flyingParticleRewardLifeTime", m_flyingParticleRewardLifeTime).InRange(0, kLongestStep);
    fields("m_delayAfterCollectingRewards", m_delayAfterCollectingRewards).InRange(0, kLongestStep);
    fields("m_focusCameraDuration", m_focusCameraDuration).InRange(0, kLongestStep);
    fields("m_topCanvasHideDuration", m_topCanvasHideDuration).InRange(0, kLongestStep);
    fields("m_topCanvasShowDuration", m_topCanvasShowDuration).InRange(0, kLongestStep);
    fields("m_topCanvasDelayAfterHidingPreviousMission", m_topCanvasDelayAfterHidingPreviousMission)
        .InRange(0, kLongestStep);
    fields("m_topCanvasZoomFocusTotalDuration", m_topCanvasZoomFocusTotalDuration).InRange(0, kLongestStep);
}

} // namespace Zorvik
