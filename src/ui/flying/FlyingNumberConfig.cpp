/*
 * Binds the settings of a floating number to the names under which Fields handles them. None is
 * marked as required.
 */
#include "ui/flying/FlyingNumberConfig.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void FlyingNumberConfig::Describe(Fields& fields) {
    fields("addPlusPrefixIfPositive", addPlusPrefixIfPositive);
    fields("prefix", prefix);
    fields("suffix", suffix);
    fields("useEngineeringNotation", useEngineeringNotation);
    fields("stringFormat", stringFormat);
    // For these ranges x is the low end and y the high end; a zero pair adds nothing.
    fields("rndXMinMaxOffset", rndXMinMaxOffset);
    fields("rndYMinMaxOffset", rndYMinMaxOffset);
    fields("rndMinMaxAngle", rndMinMaxAngle);
    fields("showDuration", showDuration);
    fields("hiddenOffset", hiddenOffset);
    fields("showEase", showEase);
    fields("forceTextBurstUpdateOnShow", forceTextBurstUpdateOnShow);
    fields("idleDuration", idleDuration);
    fields("hideDuration", hideDuration);
    fields("mergeVisibleNumbers", mergeVisibleNumbers);
    fields("forceTextBurstUpdateOnMerge", forceTextBurstUpdateOnMerge);
    // Besides hiding the earlier numbers, this halves the fade-in of the new one.
    fields("hideLastWhenSpawningNew", hideLastWhenSpawningNew);
    fields("yAddedOffsetOnOverLap", yAddedOffsetOnOverLap);
    fields("yOffsetOnOverLapMax", yOffsetOnOverLapMax);
    fields("textColor", textColor);
    fields("defaultColorAnimation", defaultColorAnimation);
    // While this is false, customColorAnimation has no effect.
    fields("useAnimationCustomColor", useAnimationCustomColor);
    fields("customColorAnimation", customColorAnimation);
}

} // namespace Zorvik
