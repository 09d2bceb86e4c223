#pragma once

#include "ui/animation/GraphicColorAnimation.h"

namespace Zorvik {

/// How floating numbers are written, placed, timed and merged.
struct FlyingNumberConfig {
    void Describe(Fields& fields);

    bool addPlusPrefixIfPositive = true;
    std::string prefix;
    std::string suffix;
    bool useEngineeringNotation = false;
    std::string stringFormat;
    Vec2 rndXMinMaxOffset;
    Vec2 rndYMinMaxOffset;
    Vec2 rndMinMaxAngle;
    float showDuration = 0.3f;
    /// Where it starts, from where it comes to rest.
    Vec2 hiddenOffset{0, -40};
    Ease showEase = Ease::OutQuad;
    bool forceTextBurstUpdateOnShow = false;
    float idleDuration = 0.5f;
    float hideDuration = 0.3f;
    bool mergeVisibleNumbers = false;
    bool forceTextBurstUpdateOnMerge = false;
    bool hideLastWhenSpawningNew = false;
    /// How much higher each number stands than the last while they overlap, and how high that can get.
    float yAddedOffsetOnOverLap = 0.2f;
    float yOffsetOnOverLapMax = 10;
    Color textColor = kWhite;
    GraphicColorAnimation::AnimationType defaultColorAnimation =
        GraphicColorAnimation::AnimationType::RedLimitedCountBlink;
    bool useAnimationCustomColor = false;
    Color customColorAnimation{1, 0, 0, 1};
};

} // namespace Zorvik
