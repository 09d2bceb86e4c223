#pragma once

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"

namespace Zorvik {

/// A palette of the interface, with a link to the greyed one that stands in for it under the black veil.
class ColorChangerPreset : public Asset {
public:
    enum class ColorType {
        MainColor,
        LightColor0,
        LightColor1,
        LightColor2,
        DarkColor0,
        DarkColor1,
        DarkColor2,
        DarkColor3,
        TitleColor,
        BtnOutlineColor,
        IconColor,
        IconOutlineColor,
        White,
        Black,
        COUNT,
    };
    enum class GradientType { MidGradient, LightGradient, DarkGradient };

    void Describe(Fields& fields) override;

    Color GetColor(ColorType type, bool isBlackVeil = false) const;
    Gradient GetGradient(GradientType type, bool isBlackVeil = false) const;
    /// White and black cannot be changed.
    void SaveColor(ColorType type, Color color, bool isBlackVeil = false);
    void SaveGradient(GradientType type, const Gradient& gradient, bool isBlackVeil = false);
    /// Makes the colours that are wholly transparent opaque, and restores white and black.
    void SetAlpha0to1();

    Color mainColor;
    Color lightColor0;
    Color lightColor1;
    Color lightColor2;
    Color darkColor0;
    Color darkColor1;
    Color darkColor2;
    Color darkColor3;
    Color titleColor;
    Color btnOutlineColor;
    Color iconColor;
    Color iconOutlineColor;
    Color white = kWhite;
    Color black = kBlack;
    Gradient lightGradient;
    Gradient midGradient;
    Gradient darkGradient;
    Ref<ColorChangerPreset> blackVeilColorPreset;

private:
    /// Absent, with an error logged, if there is none.
    Ref<ColorChangerPreset> VeiledPreset() const;
};

} // namespace Zorvik
