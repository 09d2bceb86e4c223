/*
 * Declares the shading asset: private fields with defaults, read through getters and changed
 * through setters that also write the shader globals, plus the property names of the toon
 * material. Assigning a field directly would leave its global behind, which is why the fields are
 * private. The property names are plain constants and play no part in Describe, Init or the
 * setters.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/content/Asset.h"

#include <array>

namespace Zorvik {

/// The look of the toon shading. A setter writes its global shader value at once.
class ShadingSettingsInfo : public Asset {
public:
    // Fills the fields without touching the shaders, so Init or the setters have to follow for
    // loaded values to show.
    void Describe(Fields& fields) override;

    /// Writes the numbers, and the first water level. The colours reach the shaders only through their setters.
    void Init();

    // The getters answer from the fields and do not read the globals back. If other code writes a
    // global directly, these still give the last value that was loaded or set here.
    Color SkyColor() const { return skyColor; }
    Color GroundColor() const { return groundColor; }
    Color ShadowColor() const { return shadowColor; }
    float ShadowRampThreshold() const { return shadowRampThreshold; }
    float ShadowRampSmooth() const { return shadowRampSmooth; }
    float CastedShadowIntensity() const { return castedShadowIntensity; }
    float ShadowIntensity() const { return shadowIntensity; }
    float Contrast() const { return contrast; }
    float Brightness() const { return brightness; }
    float Saturation() const { return saturation; }
    float Gamma() const { return gamma; }

    // Setters take effect at once and do not clamp. The colour setters are also how a loaded
    // colour gets out: SetSkyColor(SkyColor()) publishes it without changing it.
    void SetSkyColor(Color value);
    void SetGroundColor(Color value);
    void SetShadowColor(Color value);
    void SetShadowRampThreshold(float value);
    void SetShadowRampSmooth(float value);
    void SetCastedShadowIntensity(float value);
    void SetShadowIntensity(float value);
    void SetContrast(float value);
    void SetBrightness(float value);
    void SetSaturation(float value);
    void SetGamma(float value);

    /// The names of the toon material's properties.
    static constexpr std::string_view ColorProperty = "_Color";
    // These strings must match the material's property names to the letter. They differ from the
    // globals the setters write: "_Contrast" belongs to a material, "Global_Contrast" is shared by
    // the shaders.
    static constexpr std::string_view OpacityProperty = "_Opacity";
    static constexpr std::string_view ShadowColorProperty = "_ShadowColor";
    static constexpr std::string_view RampThresholdProperty = "_RampThreshold";
    static constexpr std::string_view RampSmoothProperty = "_RampSmooth";
    static constexpr std::string_view CastedShadowIntensityProperty = "_CastedShadowIntensity";
    static constexpr std::string_view ShadowIntensityProperty = "_ShadowIntensity";
    static constexpr std::string_view SpecularColorProperty = "_SpecularColor";
    static constexpr std::string_view SpecularDistanceProperty = "_SpecularDistance";
    static constexpr std::string_view SpecularPowerProperty = "_SpecularPower";
    static constexpr std::string_view SpecularSmoothnessProperty = "_SpecularSmoothness";
    static constexpr std::string_view RimColorProperty = "_RimColor";
    // The underscore inside the constant's name follows the property string, as the other
    // constants do.
    static constexpr std::string_view RimOperationAdd_BlendProperty = "_RimOperationAdd_Blend";
    static constexpr std::string_view RimThresholdProperty = "_RimThreshold";
    static constexpr std::string_view RimPowerProperty = "_RimPower";
    static constexpr std::string_view RimSmoothnessProperty = "_RimSmoothness";
    static constexpr std::string_view RimShadowOffsetProperty = "_RimShadowOffset";
    static constexpr std::string_view RimShadowPowerProperty = "_RimShadowPower";
    static constexpr std::string_view RimIntensityProperty = "_RimIntensity";
    static constexpr std::string_view HighlightColorProperty = "_HighlightColor";
    static constexpr std::string_view HighlightOperationProperty = "_HighlightOperation";
    static constexpr std::string_view HighlightScaleProperty = "_HighlightScale";
    static constexpr std::string_view HighlightPowerProperty = "_HighlightPower";
    static constexpr std::string_view HighlightSpeedProperty = "_HighlightSpeed";
    static constexpr std::string_view HighlightRotationProperty = "_HighlightRotation";
    static constexpr std::string_view HighlightTilingProperty = "_HighlightTiling";
    static constexpr std::string_view HighlightContrastProperty = "_HighlightContrast";
    static constexpr std::string_view HighlightSaturationProperty = "_HighlightSaturation";
    static constexpr std::string_view HighlightGammaProperty = "_HighlightGamma";
    static constexpr std::string_view HighlightValueProperty = "_HighlightValue";
    // From here to gamma the names have a counterpart among the fields below, but setting the
    // field writes the "Global_" value and leaves the material property alone.
    static constexpr std::string_view ContrastProperty = "_Contrast";
    static constexpr std::string_view BrightnessProperty = "_Brightness";
    static constexpr std::string_view SaturationProperty = "_Saturation";
    static constexpr std::string_view GammaProperty = "_Gamma";
    static constexpr std::string_view HueShiftProperty = "_HueShift";
    static constexpr std::string_view OutlineColorProperty = "_OutlineColor";
    static constexpr std::string_view OutlineWidthProperty = "_OutlineWidth";
    static constexpr std::string_view WorldTilingProperty = "_WorldTiling";
    /// Separators, for laying the properties out in a list.
    static constexpr std::array<std::string_view, 16> NewLineProperties{
        "_NewLine0", "_NewLine1", "_NewLine2",  "_NewLine3",  "_NewLine4",  "_NewLine5",  "_NewLine6",  "_NewLine7",
        "_NewLine8", "_NewLine9", "_NewLine10", "_NewLine11", "_NewLine12", "_NewLine13", "_NewLine14", "_NewLine15"};

private:
    // The defaults stand until Describe loads other values. Channels are floats, with the fourth
    // at 1.
    Color skyColor{0.5f, 0.8f, 0.9f, 1};
    Color groundColor{0.7f, 0.3f, 0.2f, 1};
    Color shadowColor = kBlack;
    // Default 0 is the middle of the described range, -1 to 1.
    float shadowRampThreshold = 0;
    // Default 1 is the upper end of the described range, 0 to 1, as it is for
    // castedShadowIntensity.
    float shadowRampSmooth = 1;
    float castedShadowIntensity = 1;
    float shadowIntensity = 0.3f;
    // The defaults of these four lie inside their described ranges: 1 in 0 to 3, 0 in -1 to 1, 1
    // in 0 to 3, and 1 in 0.1 to 5.
    float contrast = 1;
    float brightness = 0;
    float saturation = 1;
    float gamma = 1;
};

} // namespace Zorvik
