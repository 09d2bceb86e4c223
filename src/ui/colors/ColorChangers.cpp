/*
 * Paints images and shadows from a shared palette. A ColorChangerManager hands its preset, and if
 * asked the veil state, to the changers in its list; each stores them and then runs its own
 * ApplyPreset. SaveColorToPreset goes the other way, from the image into the palette, and
 * MatchesPreset compares the two without changing either. Without a preset, updating does nothing,
 * while saving and matching need one.
 */
#include "ui/colors/ColorChangers.h"

#include "engine/Essentials.h"
#include "engine/ui/RoundedImage.h"
#include "ui/Links.h"

namespace Zorvik {

namespace {

bool IsSame(Color a, Color b) {
    // Compared with the squared distance over all four channels, so colours match when they lie
    // less than 0.00001 apart. A single step of an 8-bit channel, 1/255 or about 0.0039, already
    // counts as different.
    constexpr float kSquaredTolerance = 1e-10f;
    const Vec4 difference = (a - b).ToVec4();
    return glm::dot(difference, difference) < kSquaredTolerance;
}

// Keys are compared pairwise in order, and a different number of keys means a different gradient.
// Times and alphas must be exactly equal; the tolerance applies to key colours alone.
bool IsSame(const Gradient& a, const Gradient& b) {
    const auto sameColor = [](const auto& x, const auto& y) { return x.time == y.time && IsSame(x.color, y.color); };
    const auto sameAlpha = [](const auto& x, const auto& y) { return x.time == y.time && x.alpha == y.alpha; };
    return std::ranges::equal(a.colorKeys, b.colorKeys, sameColor) &&
           std::ranges::equal(a.alphaKeys, b.alphaKeys, sameAlpha);
}

} // namespace

void AColorChanger::Describe(Fields& fields) {
    fields("m_isBlackVeil", m_isBlackVeil);
    fields("m_hiddenInBlackVeil", m_hiddenInBlackVeil);
    fields("m_preserveAlpha", m_preserveAlpha);
    fields("m_colorPreset", m_colorPreset);
}

void AColorChanger::OnLink() {
    // A preset set on the changer itself wins at this point; the manager's is taken when there is
    // none.
    if (const auto manager = GetComponentInParent<ColorChangerManager>(Inactive::Include); manager && !m_colorPreset)
        m_colorPreset = manager->colorPreset;
    UpdateColors();
}

void AColorChanger::UpdateColors() {
    if (m_colorPreset)
        ApplyPreset();
}

// Replaces even a preset that was the changer's own. A null one leaves the present colours in
// place, since nothing is applied.
void AColorChanger::UpdateColors(const Ref<ColorChangerPreset>& preset) {
    m_colorPreset = preset;
    UpdateColors();
}

void AColorChanger::UpdateColors(const Ref<ColorChangerPreset>& preset, bool isBlackVeil) {
    // Set before the call below, which paints at once: the other way round, the changer would be
    // painted for its former veil state.
    m_isBlackVeil = isBlackVeil;
    UpdateColors(preset);
}

Color AColorChanger::GetNewColorWithAlpha(Color color, float alpha) const {
    // With m_preserveAlpha, an image at alpha 0.5 keeps 0.5 under a preset colour of alpha 1.
    return m_preserveAlpha ? color.WithAlpha(alpha) : color;
}

bool AColorChanger::Matches(Color color, ColorType type) const {
    // The expected colour first takes on the given alpha if alpha is preserved, so a faded image
    // still matches its preset.
    return IsSame(color, GetNewColorWithAlpha(PresetColor(type), color.a));
}

void AColorChanger::Recolor(Color& color, ColorType type) const {
    const Color wanted = PresetColor(type);
    if (!IsSame(color, wanted))
        color = GetNewColorWithAlpha(wanted, color.a);
}

void GraphicColorChanger::Describe(Fields& fields) {
    AColorChanger::Describe(fields);
    fields("m_img", m_img);
    fields("m_colorType", m_colorType);
}

void GraphicColorChanger::OnLink() {
    // Linked first, because the base OnLink may apply the preset straight away, and that uses
    // m_img. The rounded image and the soft shadow below follow the same order.
    LinkSibling(*this, m_img);
    AColorChanger::OnLink();
}

void GraphicColorChanger::ApplyPreset() {
    // Written on every pass, so enabling or disabling the image elsewhere lasts until the next
    // update.
    m_img->SetEnabled(IsShown());
    Recolor(m_img->color, m_colorType);
}

void GraphicColorChanger::SaveColorToPreset() {
    // Goes to the veil's palette while m_isBlackVeil is set, and stores the image's alpha along
    // with its colour.
    m_colorPreset->SaveColor(m_colorType, m_img->color, m_isBlackVeil);
}

bool GraphicColorChanger::MatchesPreset() const {
    return Matches(m_img->color, m_colorType);
}

void RoundedImageColorChanger::Describe(Fields& fields) {
    AColorChanger::Describe(fields);
    fields("m_roundedImage", m_roundedImage);
    fields("m_mask", m_mask);
    fields("m_mainColorType", m_mainColorType);
    fields("m_changeOutlineColor", m_changeOutlineColor);
    fields("m_outlineColorType", m_outlineColorType);
    fields("m_changeGradientColor", m_changeGradientColor);
    fields("m_changeCornerGradientColors", m_changeCornerGradientColors);
    fields("m_gradientType", m_gradientType);
    fields("m_topLeftColor", m_topLeftColor);
    fields("m_topRightColor", m_topRightColor);
    fields("m_BottomLeftColor", m_BottomLeftColor);
    fields("m_BottomRightColor", m_BottomRightColor);
}

void RoundedImageColorChanger::OnLink() {
    LinkSibling(*this, m_roundedImage);
    AColorChanger::OnLink();
}

// This order is the layout of gradient.corners: index 2 is bottom left. Applying, saving and
// matching all rely on it.
std::array<AColorChanger::ColorType, 4> RoundedImageColorChanger::CornerTypes() const {
    return {m_topLeftColor, m_topRightColor, m_BottomLeftColor, m_BottomRightColor};
}

void RoundedImageColorChanger::ApplyPreset() {
    RoundedImage& image = *m_roundedImage;
    // Enabled whatever IsShown says, so hiding the image does not switch the mask off.
    if (m_mask)
        m_mask->SetEnabled(true);
    image.SetEnabled(IsShown());
    Recolor(image.color, m_mainColorType);
    if (m_changeOutlineColor)
        Recolor(image.outlineColor, m_outlineColorType);
    if (!m_changeGradientColor)
        return;

    // The gradient takes over here: the main colour set above gives way to white, with the image's
    // alpha if that is preserved. MatchesPreset therefore skips the main colour in this mode.
    image.color = GetNewColorWithAlpha(kWhite, image.color.a);
    image.gradient.colors = m_colorPreset->GetGradient(m_gradientType, m_isBlackVeil);
    if (!m_changeCornerGradientColors)
        return;
    // Emptied first, or each update would add four more corners and the comparison in
    // MatchesPreset would fail on the count.
    image.gradient.corners.clear();
    for (const ColorType corner : CornerTypes())
        image.gradient.corners.push_back(PresetColor(corner));
}

void RoundedImageColorChanger::SaveColorToPreset() {
    const RoundedImage& image = *m_roundedImage;
    m_colorPreset->SaveColor(m_mainColorType, image.color, m_isBlackVeil);
    if (m_changeOutlineColor)
        m_colorPreset->SaveColor(m_outlineColorType, image.outlineColor, m_isBlackVeil);
    if (!m_changeGradientColor)
        return;
    m_colorPreset->SaveGradient(m_gradientType, image.gradient.colors, m_isBlackVeil);
    // Makes no pass when corner colours are off. If two corners share a type, the later one is
    // what stays: with MainColor at top left and bottom right, bottom right's colour is kept. `at`
    // throws beyond four corners.
    for (size_t i = 0; m_changeCornerGradientColors && i < image.gradient.corners.size(); ++i)
        m_colorPreset->SaveColor(CornerTypes().at(i), image.gradient.corners[i], m_isBlackVeil);
}

bool RoundedImageColorChanger::MatchesPreset() const {
    const RoundedImage& image = *m_roundedImage;
    if (m_changeOutlineColor && !Matches(image.outlineColor, m_outlineColorType))
        return false;
    if (!m_changeGradientColor)
        return Matches(image.color, m_mainColorType);
    // Wraps the member function so that std::ranges::equal can pair each corner with its type; it
    // also returns false unless there are exactly four corners.
    const auto matches = [this](Color color, ColorType type) { return Matches(color, type); };
    return IsSame(image.gradient.colors, m_colorPreset->GetGradient(m_gradientType, m_isBlackVeil)) &&
           (!m_changeCornerGradientColors || std::ranges::equal(image.gradient.corners, CornerTypes(), matches));
}

void SoftShadowColorChanger::Describe(Fields& fields) {
    AColorChanger::Describe(fields);
    fields("m_shadow", m_shadow);
    fields("m_colorType", m_colorType);
}

void SoftShadowColorChanger::OnLink() {
    LinkSibling(*this, m_shadow);
    AColorChanger::OnLink();
}

void SoftShadowColorChanger::ApplyPreset() {
    m_shadow->SetEnabled(IsShown());
    Recolor(m_shadow->color, m_colorType);
}

bool SoftShadowColorChanger::MatchesPreset() const {
    return Matches(m_shadow->color, m_colorType);
}

void ColorChangerManager::Describe(Fields& fields) {
    fields.Required("colorPreset", colorPreset);
    fields("list", list);
}

void ColorChangerManager::OnLink() {
    // A list filled by hand is kept as it is, so changers added later under this manager must be
    // added to it too.
    if (list.empty())
        FillList();
}

void ColorChangerManager::FillList() {
    list = GetComponentsInChildren<AColorChanger>(Inactive::Include);
    // Managers can be nested: a changer that finds another manager above it is left to that one.
    // Otherwise both would paint it, and the last to run would win.
    std::erase_if(list, [this](const Ref<AColorChanger>& changer) {
        return changer->GetComponentInParent<ColorChangerManager>(Inactive::Include) != this;
    });
}

// Leaves each changer's veil state as it was; the overload below sets it for all of them.
void ColorChangerManager::UpdateColors() {
    for (const Ref<AColorChanger>& changer : list)
        changer->UpdateColors(colorPreset);
}

void ColorChangerManager::UpdateColors(bool isInteractable) {
    for (const Ref<AColorChanger>& changer : list)
        changer->UpdateColors(colorPreset, !isInteractable);
}

} // namespace Zorvik
