/*
 * Looks up and stores the colours and gradients of a palette by type. Pointers to members map a
 * type to its field, so reading and writing share one table. A request for the black veil is
 * handed to the linked palette as a plain request, so it goes one level deep and a veil palette's
 * own link is not followed.
 */
#include "ui/colors/ColorChangerPreset.h"

#include "engine/Essentials.h"

namespace Zorvik {

namespace {

using Preset = ColorChangerPreset;

/// In the order of ColorType, up to white.
constexpr std::array kNamedColors = {&Preset::mainColor,       &Preset::lightColor0, &Preset::lightColor1,
                                     &Preset::lightColor2,     &Preset::darkColor0,  &Preset::darkColor1,
                                     &Preset::darkColor2,      &Preset::darkColor3,  &Preset::titleColor,
                                     &Preset::btnOutlineColor, &Preset::iconColor,   &Preset::iconOutlineColor};

// Any type other than dark or light gives the middle gradient.
Gradient Preset::*GradientOf(Preset::GradientType type) {
    if (type == Preset::GradientType::DarkGradient)
        return &Preset::darkGradient;
    return type == Preset::GradientType::LightGradient ? &Preset::lightGradient : &Preset::midGradient;
}

} // namespace

void ColorChangerPreset::Describe(Fields& fields) {
    fields("mainColor", mainColor);
    fields("lightColor0", lightColor0);
    fields("lightColor1", lightColor1);
    fields("lightColor2", lightColor2);
    fields("darkColor0", darkColor0);
    fields("darkColor1", darkColor1);
    fields("darkColor2", darkColor2);
    fields("darkColor3", darkColor3);
    fields("titleColor", titleColor);
    fields("btnOutlineColor", btnOutlineColor);
    fields("iconColor", iconColor);
    fields("iconOutlineColor", iconOutlineColor);
    fields("white", white);
    fields("black", black);
    fields("lightGradient", lightGradient);
    fields("midGradient", midGradient);
    fields("darkGradient", darkGradient);
    fields("blackVeilColorPreset", blackVeilColorPreset);
}

Ref<ColorChangerPreset> ColorChangerPreset::VeiledPreset() const {
    if (!blackVeilColorPreset)
        Log::Error(this, "No blackVeil Preset in the scriptable {}", Name());
    return blackVeilColorPreset;
}

Color ColorChangerPreset::GetColor(ColorType type, bool isBlackVeil) const {
    // A missing veil palette logs an error and yields white, so the caller still has a colour to
    // draw.
    if (isBlackVeil)
        return VeiledPreset() ? blackVeilColorPreset->GetColor(type) : kWhite;
    // The enum value is the index, so both lists must change together. IconColor is 10 and finds
    // iconColor; White is 12, the table's size, and falls through to the last line.
    if (size_t(type) < kNamedColors.size())
        return this->*kNamedColors[size_t(type)];
    return type == ColorType::Black ? black : white;
}

Gradient ColorChangerPreset::GetGradient(GradientType type, bool isBlackVeil) const {
    if (!isBlackVeil)
        return this->*GradientOf(type);
    if (VeiledPreset())
        return blackVeilColorPreset->GetGradient(type);
    Log::Error(this, "Error while getting Gradient");
    return {};
}

// For the veil, blackVeilColorPreset must be set, as it is used directly here. White and Black lie
// past the table and are ignored.
void ColorChangerPreset::SaveColor(ColorType type, Color color, bool isBlackVeil) {
    if (isBlackVeil)
        blackVeilColorPreset->SaveColor(type, color);
    else if (size_t(type) < kNamedColors.size())
        this->*kNamedColors[size_t(type)] = color;
}

void ColorChangerPreset::SaveGradient(GradientType type, const Gradient& gradient, bool isBlackVeil) {
    (isBlackVeil ? *blackVeilColorPreset : *this).*GradientOf(type) = gradient;
}

void ColorChangerPreset::SetAlpha0to1() {
    for (const auto color : kNamedColors) {
        // Exactly 0 is meant: an alpha of 0.01 stays as it is. The gradients and the veil palette
        // are not touched.
        if ((this->*color).a == 0)
            (this->*color).a = 1;
    }
    white = kWhite;
    black = kBlack;
}

} // namespace Zorvik
