#include "core/settings/ShadingSettingsInfo.h"

#include "engine/content/Fields.h"
#include "engine/render/Shader.h"

namespace Zorvik {
namespace {

/// Until a map says its own.
constexpr float kFirstWaterLevel = -0.42f;

} // namespace

void ShadingSettingsInfo::Describe(Fields& fields) {
    fields("skyColor", skyColor);
    fields("groundColor", groundColor);
    fields("shadowColor", shadowColor);
    fields("shadowRampThreshold", shadowRampThreshold);
    fields("shadowRampSmooth", shadowRampSmooth);
    fields("castedShadowIntensity", castedShadowIntensity);
    fields("shadowIntensity", shadowIntensity);
    fields("contrast", contrast);
    fields("brightness", brightness);
    fields("saturation", saturation);
    fields("gamma", gamma);
}

void ShadingSettingsInfo::Init() {
    SetShadowRampThreshold(shadowRampThreshold);
    SetShadowRampSmooth(shadowRampSmooth);
    SetCastedShadowIntensity(castedShadowIntensity);
    SetShadowIntensity(shadowIntensity);
    SetContrast(contrast);
    SetBrightness(brightness);
    SetSaturation(saturation);
    SetGamma(gamma);
    ShaderGlobals::SetFloat("Global_WaterLevel", kFirstWaterLevel);
}

void ShadingSettingsInfo::SetSkyColor(Color value) {
    skyColor = value;
    ShaderGlobals::SetVector("Global_Sky_Color", value.ToVec4());
}

void ShadingSettingsInfo::SetGroundColor(Color value) {
    groundColor = value;
    ShaderGlobals::SetVector("Global_Ground_Color", value.ToVec4());
}

void ShadingSettingsInfo::SetShadowColor(Color value) {
    shadowColor = value;
    ShaderGlobals::SetVector("Global_Shadow_Color", value.ToVec4());
}

void ShadingSettingsInfo::SetShadowRampThreshold(float value) {
    shadowRampThreshold = value;
    ShaderGlobals::SetFloat("Global_RampThreshold", value);
}

void ShadingSettingsInfo::SetShadowRampSmooth(float value) {
    shadowRampSmooth = value;
    ShaderGlobals::SetFloat("Global_RampSmooth", value);
}

void ShadingSettingsInfo::SetCastedShadowIntensity(float value) {
    castedShadowIntensity = value;
    ShaderGlobals::SetFloat("Global_CastedShadowIntensity", value);
}

void ShadingSettingsInfo::SetShadowIntensity(float value) {
    shadowIntensity = value;
    ShaderGlobals::SetFloat("Global_ShadowIntensity", value);
}

void ShadingSettingsInfo::SetContrast(float value) {
    contrast = value;
    ShaderGlobals::SetFloat("Global_Contrast", value);
}

void ShadingSettingsInfo::SetBrightness(float value) {
    brightness = value;
    ShaderGlobals::SetFloat("Global_Brightness", value);
}

void ShadingSettingsInfo::SetSaturation(float value) {
    saturation = value;
    ShaderGlobals::SetFloat("Global_Saturation", value);
}

void ShadingSettingsInfo::SetGamma(float value) {
    gamma = value;
    ShaderGlobals::SetFloat("Global_Gamma", value);
}

} // namespace Zorvik
