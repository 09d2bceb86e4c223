#pragma once

#include "core/save/SerializableDictionary.h"

#include <string>

namespace Zorvik {

class Sprite;

/// How missions word and picture one verb.
struct VerbConfig {
    void Describe(Fields& fields);
    /// The wording for that context if it has one of its own, else the usual one.
    std::string VerbWording(std::string_view contextKey) const {
        return m_contextualizeWording.ValueOr(contextKey, m_wording);
    }

    std::string m_wording;
    Ref<Sprite> icon;
    Ref<Sprite> iconOutline;
    SerializableDictionary<std::string, std::string> m_contextualizeWording;
};

/// How a mission controller shows and paces its missions. Durations are in seconds, sped up by `speedMultiplier`.
class MissionControllerSettings {
public:
    void Describe(Fields& fields);

    float gaugeFillTotalDuration() const { return m_gaugeFillTotalDuration / speedMultiplier; }
    float gaugeFillUniqueDuration() const { return m_gaugeFillUniqueDuration / speedMultiplier; }
    float delayBeforeShowingRewards() const { return m_delayBeforeShowingRewards / speedMultiplier; }
    float flyingParticleRewardLifeTimeX() const { return m_flyingParticleRewardLifeTime.x / speedMultiplier; }
    float flyingParticleRewardLifeTimeY() const { return m_flyingParticleRewardLifeTime.y / speedMultiplier; }
    float delayAfterCollectingRewards() const { return m_delayAfterCollectingRewards / speedMultiplier; }
    float focusCameraDuration() const { return m_focusCameraDuration / speedMultiplier; }
    float topCanvasHideDuration() const { return m_topCanvasHideDuration / speedMultiplier; }
    float topCanvasShowDuration() const { return m_topCanvasShowDuration / speedMultiplier; }
    float topCanvasDelayAfterHidingPreviousMission() const {
        return m_topCanvasDelayAfterHidingPreviousMission / speedMultiplier;
    }
    float topCanvasZoomFocusTotalDuration() const { return m_topCanvasZoomFocusTotalDuration / speedMultiplier; }

    /// Which mission display shows this controller.
    std::string displayKey;
    bool useClaimRewardBtn = false;
    bool saveProgression = true;
    bool debug = false;
    float speedMultiplier = 1;

private:
    float m_gaugeFillTotalDuration = 1;
    float m_gaugeFillUniqueDuration = 0.33f;
    float m_delayBeforeShowingRewards = 1.5f;
    Vec2 m_flyingParticleRewardLifeTime{1.5f, 2};
    float m_delayAfterCollectingRewards = 1;
    float m_focusCameraDuration = 2.5f;
    float m_topCanvasHideDuration = 0.2f;
    float m_topCanvasShowDuration = 0.3f;
    float m_topCanvasDelayAfterHidingPreviousMission = 1;
    float m_topCanvasZoomFocusTotalDuration = 1.5f;
};

} // namespace Zorvik
