#pragma once

#include "engine/scene/Component.h"
#include "ui/colors/ColorChangerPreset.h"

#include <array>

namespace Zorvik {

class Graphic;
class Mask;
class RoundedImage;
class SoftShadow;

/// Colours one graphic from a palette: its own, or that of the nearest manager above.
class AColorChanger : public Component {
public:
    using ColorType = ColorChangerPreset::ColorType;

    void Describe(Fields& fields) override;

    void UpdateColors();
    void UpdateColors(const Ref<ColorChangerPreset>& preset);
    void UpdateColors(const Ref<ColorChangerPreset>& preset, bool isBlackVeil);
    /// Writes the graphic's colours back into the palette.
    virtual void SaveColorToPreset() {}
    /// Whether the graphic still has the palette's colours.
    virtual bool MatchesPreset() const = 0;
    /// `color`, with `alpha` if the graphic keeps its own.
    Color GetNewColorWithAlpha(Color color, float alpha) const;
    bool IsBlackVeil() const { return m_isBlackVeil; }

protected:
    void OnLink() override;
    /// Called only with a palette.
    virtual void ApplyPreset() = 0;
    bool IsShown() const { return !(m_isBlackVeil && m_hiddenInBlackVeil); }
    Color PresetColor(ColorType type) const { return m_colorPreset->GetColor(type, m_isBlackVeil); }
    bool Matches(Color color, ColorType type) const;
    void Recolor(Color& color, ColorType type) const;

    bool m_isBlackVeil = false;
    Ref<ColorChangerPreset> m_colorPreset;

private:
    bool m_hiddenInBlackVeil = false;
    bool m_preserveAlpha = false;
};

/// Gives any graphic one colour.
class GraphicColorChanger : public AColorChanger {
public:
    void Describe(Fields& fields) override;
    void SaveColorToPreset() override;
    bool MatchesPreset() const override;

private:
    void OnLink() override;
    void ApplyPreset() override;

    Ref<Graphic> m_img;
    ColorType m_colorType = ColorType::MainColor;
};

/// Gives a rounded image its face, outline and gradient.
class RoundedImageColorChanger : public AColorChanger {
public:
    void Describe(Fields& fields) override;
    void SaveColorToPreset() override;
    bool MatchesPreset() const override;

private:
    void OnLink() override;
    void ApplyPreset() override;
    std::array<ColorType, 4> CornerTypes() const;

    Ref<RoundedImage> m_roundedImage;
    Ref<Mask> m_mask;
    ColorType m_mainColorType = ColorType::MainColor;
    bool m_changeOutlineColor = true;
    ColorType m_outlineColorType = ColorType::BtnOutlineColor;
    bool m_changeGradientColor = false;
    bool m_changeCornerGradientColors = true;
    ColorChangerPreset::GradientType m_gradientType = ColorChangerPreset::GradientType::MidGradient;
    ColorType m_topLeftColor = ColorType::MainColor;
    ColorType m_topRightColor = ColorType::MainColor;
    ColorType m_BottomLeftColor = ColorType::MainColor;
    ColorType m_BottomRightColor = ColorType::MainColor;
};

/// Gives a soft shadow its colour.
class SoftShadowColorChanger : public AColorChanger {
public:
    void Describe(Fields& fields) override;
    bool MatchesPreset() const override;

private:
    void OnLink() override;
    void ApplyPreset() override;

    Ref<SoftShadow> m_shadow;
    ColorType m_colorType = ColorType::MainColor;
};

/// Hands one palette to a group of changers: by default, all that are on or under its object.
class ColorChangerManager : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateColors();
    void UpdateColors(bool isInteractable);
    bool IsCurrentlyBlackVeil() const { return !list.empty() && list.front()->IsBlackVeil(); }
    void FillList();

    Ref<ColorChangerPreset> colorPreset;
    std::vector<Ref<AColorChanger>> list;

protected:
    void OnLink() override;
};

} // namespace Zorvik
