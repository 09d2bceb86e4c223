#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace Zorvik {

class Transform;

/// How the hand pulses on a spot.
struct HandFocusSettings {
    static HandFocusSettings Default() { return {}; }
    static constexpr std::nullopt_t None = std::nullopt;

    float scale = 1.2f;
    float duration = 0.5f;
    Ease ease = Ease::OutSine;
};

/// How the hand shows a drag.
struct HandDragSettings {
    static HandDragSettings Default() { return {}; }
    static constexpr std::nullopt_t None = std::nullopt;

    float fadeInDuration = 0.3f;
    Ease fadeInEase = Ease::OutSine;
    float moveDuration = 0.5f;
    Ease moveEase = Ease::OutSine;
    float scaleOut = 1.5f;
    Ease scaleOutEase = Ease::OutSine;
    float fadeOutDuration = 0.5f;
    Ease fadeOutEase = Ease::InQuad;
    float loopDelay = 0.5f;
};

/// How the line of text near the bottom looks.
struct BottomTextParameter {
    static BottomTextParameter Default() { return {}; }
    static BottomTextParameter Blink() { return {.tweenAlpha = true, .duration = 0.5f, .ease = Ease::OutSine}; }
    static constexpr std::nullopt_t None = std::nullopt;

    float height = 300;
    float fontSize = 100;
    bool tweenAlpha = false;
    float duration = 0;
    float alphaMin = 0;
    Ease ease = Ease::OutQuad;
};

/// One round hole in the veil.
struct UIHolesParameters {
    UIHolesParameters() = default;
    /// A hole of that diameter that stays where it is.
    UIHolesParameters(Vec2 position, float diameter, float hardness)
        : screenPos(position), pixelSize(diameter), hardEdgeMultiplier(hardness) {}
    /// A hole that follows `centre` and reaches a little beyond `rim`.
    UIHolesParameters(const Ref<Transform>& centre, const Ref<Transform>& rim, float additionalPixelSize,
                      float hardness)
        : target(centre), edge(rim), pixelSize(additionalPixelSize), hardEdgeMultiplier(hardness) {}

    Vec2 screenPos;
    Ref<Transform> target;
    Ref<Transform> edge;
    float pixelSize = 0;
    float hardEdgeMultiplier = 1;
};

} // namespace Zorvik
