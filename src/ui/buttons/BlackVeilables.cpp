/*
 * Gives single parts of a button their greyed look and takes it away again. Each part sets its
 * first state at creation by asking the veil found through its parents, and SetBlackVeilMode
 * switches it from then on. Most kinds choose between two stored looks, while the rounded image
 * works out its grey from a captured set of normal colours.
 */
#include "ui/buttons/BlackVeilables.h"

#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "ui/Links.h"
#include "ui/buttons/ZorvikButtonAddons.h"

namespace Zorvik {

namespace {

Color Grey(Color color) {
    // The plain mean of the three channels, with alpha kept: (0.9, 0.6, 0.3, 0.5) becomes (0.6,
    // 0.6, 0.6, 0.5).
    const float level = (color.r + color.g + color.b) / 3;
    return {level, level, level, color.a};
}

} // namespace

bool ABlackVeilableComponent::StartsVeiled() const {
    // A part with no veil above it counts as not veiled.
    const auto veil = GetComponentInParent<ZorvikButtonBlackVeil>();
    return veil && veil->IsVeiled();
}

void BlackVeilableCustomColor::Describe(Fields& fields) {
    fields("m_image", m_image);
    fields("m_activeColor", m_activeColor);
    fields("m_bvColor", m_bvColor);
}

void BlackVeilableCustomColor::OnLink() {
    LinkSibling(*this, m_image);
}

void BlackVeilableCustomColor::SetBlackVeilMode(bool isBlackVeil) {
    m_image->color = isBlackVeil ? m_bvColor : m_activeColor;
}

void BlackVeilableGreyScaleImage::Describe(Fields& fields) {
    fields("m_image", m_image);
    fields("m_useCustomColorWhenBV", m_useCustomColorWhenBV);
    fields("m_customBVColor", m_customBVColor);
}

void BlackVeilableGreyScaleImage::OnLink() {
    LinkSibling(*this, m_image);
}

void BlackVeilableGreyScaleImage::SetBlackVeilMode(bool isBlackVeil) {
    // In the custom colour mode the normal look is plain white, whatever tint the image had
    // before. In the other mode the colour is left alone, and the image turns grey only if the
    // settings hold a grey scale material.
    if (m_useCustomColorWhenBV)
        m_image->color = isBlackVeil ? m_customBVColor : kWhite;
    else
        m_image->greyScale = isBlackVeil && GameAssets::current().ui.uiGrayScaleMat;
}

void BlackVeilableRoundedImage::Describe(Fields& fields) {
    fields("m_image", m_image);
    fields("m_color", m_color);
    fields("m_outlineColor", m_outlineColor);
    fields("m_gradient", m_gradient);
    fields("m_cornerGradientColors", m_cornerGradientColors);
}

void BlackVeilableRoundedImage::OnLink() {
    LinkSibling(*this, m_image);
    // m_color stands for the whole set: if it already has a value, the stored outline and
    // gradients are kept as well.
    if (!m_color)
        CaptureColors();
}

void BlackVeilableRoundedImage::CaptureColors() {
    m_color = m_image->color;
    m_outlineColor = m_image->outlineColor;
    m_gradient = m_image->gradient.colors;
    m_cornerGradientColors = m_image->gradient.corners;
}

void BlackVeilableRoundedImage::SetBlackVeilMode(bool isBlackVeil) {
    RoundedImage& image = *m_image;
    // The normal colours are put back before any greying, so the result does not depend on the
    // look the image had. A colour set on the image from outside is lost here unless CaptureColors
    // took it first, and a capture under the veil would store the greys as normal.
    image.color = m_color.value_or(kWhite);
    image.outlineColor = m_outlineColor;
    image.gradient.colors = m_gradient;
    image.gradient.corners = m_cornerGradientColors;
    if (!isBlackVeil)
        return;
    image.color = Grey(image.color);
    image.outlineColor = Grey(image.outlineColor);
    for (Gradient::ColorKey& key : image.gradient.colors.colorKeys)
        key.color = Grey(key.color);
    for (Color& corner : image.gradient.corners)
        corner = Grey(corner);
}

void BlackVeilableTextFont::Describe(Fields& fields) {
    fields("m_text", m_text);
    fields("m_activeAndBlackVeilFontAssetMatList", m_activeAndBlackVeilFontAssetMatList);
}

void BlackVeilableTextFont::OnLink() {
    LinkSibling(*this, m_text);
}

void BlackVeilableTextFont::OnCreate() {
    if (m_activeAndBlackVeilFontAssetMatList.size() < 2) {
        // The text keeps its authored look until the veil first changes, unless it starts under one.
        SetBlackVeilMode(false);
        // The call above has to come before the list is replaced: an empty list leaves the text
        // alone and a single entry is applied, whereas the filled list would put the default style
        // on the text at once.
        Log::Warning(this, "The list of text styles of {} was not filled correctly; it has been filled at creation.",
                     Name());
        const GameAssets::UI& defaults = GameAssets::current().ui;
        m_activeAndBlackVeilFontAssetMatList = {defaults.defaultFontAsset, defaults.defaultBlackVeilFontAsset};
        if (!StartsVeiled())
            return;
    }
    ABlackVeilableComponent::OnCreate();
}

void BlackVeilableTextFont::SetBlackVeilMode(bool isBlackVeil) {
    const size_t index = isBlackVeil ? 1 : 0;
    // A list too short for the wanted style leaves the text unchanged.
    if (index < m_activeAndBlackVeilFontAssetMatList.size())
        m_text->style = m_activeAndBlackVeilFontAssetMatList[index];
}

void BlackVeilbableComponentToggler::Describe(Fields& fields) {
    fields.Required("m_component", m_component);
    fields("m_activeOnlyOnBlackVeil", m_activeOnlyOnBlackVeil);
}

void BlackVeilbableComponentToggler::SetBlackVeilMode(bool isBlackVeil) {
    // With m_activeOnlyOnBlackVeil false, a veil gives true == false, so the component goes off;
    // with it true the same veil switches it on.
    m_component->SetEnabled(isBlackVeil == m_activeOnlyOnBlackVeil);
}

} // namespace Zorvik
