/*
 * Plays a rewarded video from the tap on its button to its end. The kit is told the outcome first,
 * the tap must then raise a watch request, and frames run until AdsManager no longer reports an
 * ad.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "services/ads/AdsManager.h"
#include "services/backends/AdvertCard.h"
#include "services/backends/PublisherKit.h"
#include "support/Gestures.h"

#include <gtest/gtest.h>

namespace Zorvik::Videos {

inline constexpr std::array kUnpaidEndings{RewardedVideoEvent::Closed, RewardedVideoEvent::Failed};

/// Taps a video button, and runs the frames until its video has ended in that way.
inline void Play(const SceneObject& button, RewardedVideoEvent ending) {
    constexpr int kFramesBeforeClosing = 30;
    constexpr int kMostFrames = 600;
    // Set before the tap, as the tap may start the video at once. Every ending but Failed needs an
    // advert that shows.
    PublisherKit::Get().rewardedVideo.showOutcome =
        ending == RewardedVideoEvent::Failed ? AdvertSlot::Outcome::Fails : AdvertSlot::Outcome::Succeeds;
    bool wasRequested = false;
    const auto note = Callback<bool>::Unowned([&wasRequested](bool willShow) { wasRequested = willShow; });
    AdsManager::onRewardedWatchRequest.Add(note);
    Gestures::Tap(button);
    // The callback writes to a local variable, so it is removed before the ASSERT below can leave
    // the function.
    AdsManager::onRewardedWatchRequest.Remove(note);
    ASSERT_TRUE(wasRequested) << button.Path();

    // The limit keeps a video that never ends from hanging the run.
    for (int frame = 0; frame < kMostFrames && AdsManager::isWatchingAd(); ++frame) {
        // Closing early takes a tap on the card's own button, 30 frames in; with other endings the
        // video runs by itself.
        if (ending == RewardedVideoEvent::Closed && frame == kFramesBeforeClosing)
            Gestures::Tap(*World::Get().FindFirst<AdvertCard>()->GetObject().FindDescendant("CloseAdvert"));
        Engine::Get().RunFrame();
    }
}

} // namespace Zorvik::Videos
