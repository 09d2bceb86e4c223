/*
 * Keeps the shading values in an asset and mirrors them into shader globals. Describe ties the
 * fields to the content, Init pushes the loaded numbers out, and each setter goes through a Store
 * overload that updates the field and its global together. Init therefore has to run after the
 * fields are loaded, or the shaders get the defaults.
 */
#include "core/settings/ShadingSettingsInfo.h"

#include "engine/content/Fields.h"
#include "engine/render/Shader.h"

namespace Zorvik {
namespace {

/// Until a map says its own.
constexpr float kFirstWaterLevel = -0.42f;

/// Keeps a value and writes it at once into the shaders' global of that name.
void Store(float& field, float value, std::string_view global) {
    // The value is kept as given: the ranges in Describe are not applied here, so a caller can set
    // a contrast of 5.
    field = value;
    ShaderGlobals::SetFloat(global, value);
}

void Store(Color& field, Color value, std::string_view global) {
    field = value;
    // Shaders take a colour as a four-part vector, hence the conversion.
    ShaderGlobals::SetVector(global, value.ToVec4());
}

} // namespace

void ShadingSettingsInfo::Describe(Fields& fields) {
    fields("skyColor", skyColor);
    fields("groundColor", groundColor);
    fields("shadowColor", shadowColor);
    fields("shadowRampThreshold", shadowRampThreshold).InRange(-1, 1);
    fields("shadowRampSmooth", shadowRampSmooth).InRange(0, 1);
    fields("castedShadowIntensity", castedShadowIntensity).InRange(0, 1);
    fields("shadowIntensity", shadowIntensity).InRange(0, 1);
    fields("contrast", contrast).InRange(0, 3);
    fields("brightness", brightness).InRange(-1, 1);
    fields("saturation", saturation).InRange(0, 3);
    fields("gamma", gamma).InRange(0.1, 5);
}

void ShadingSettingsInfo::Init() {
    // Handing each setter its own field leaves the field as it is and writes the global, so the
    // global names stay in one place, the setters.
    SetShadowRampThreshold(shadowRampThreshold);
    SetShadowRampSmooth(shadowRampSmooth);
    SetCastedShadowIntensity(castedShadowIntensity);
    SetShadowIntensity(shadowIntensity);
    SetContrast(contrast);
    SetBrightness(brightness);
    SetSaturation(saturation);
    SetGamma(gamma);
    // No field holds the water level, so a second Init puts the global back to -0.42, whatever was
    // written there since.
    ShaderGlobals::SetFloat("Global_WaterLevel", kFirstWaterLevel);
}

void ShadingSettingsInfo::SetSkyColor(Color value) {
    Store(skyColor, value, "Global_Sky_Color");
}

void ShadingSettingsInfo::SetGroundColor(Color value) {
    Store(groundColor, value, "Global_Ground_Color");
}

void ShadingSettingsInfo::SetShadowColor(Color value) {
    Store(shadowColor, value, "Global_Shadow_Color");
}

void ShadingSettingsInfo::SetShadowRampThreshold(float value) {
    Store(shadowRampThreshold, value, "Global_RampThreshold");
}

void ShadingSettingsInfo::SetShadowRampSmooth(float value) {
    Store(shadowRampSmooth, value, "Global_RampSmooth");
}

void ShadingSettingsInfo::SetCastedShadowIntensity(float value) {
    Store(castedShadowIntensity, value, "Global_CastedShadowIntensity");
}

void ShadingSettingsInfo::SetShadowIntensity(float value) {
    Store(shadowIntensity, value, "Global_ShadowIntensity");
}

void ShadingSettingsInfo::SetContrast(float value) {
    Store(contrast, value, "Global_Contrast");
}

void ShadingSettingsInfo::SetBrightness(float value) {
    Store(brightness, value, "Global_Brightness");
}

void ShadingSettingsInfo::SetSaturation(float value) {
    Store(saturation, value, "Global_Saturation");
}

void ShadingSettingsInfo::SetGamma(float value) {
    Store(gamma, value, "Global_Gamma");
}

} // namespace Zorvik
