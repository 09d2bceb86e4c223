#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Zorvik {

class Graphic;
class RoundedImage;
class Text;
class TextStyle;

/// Gives one part of a button its greyed look. Each kind works on its own object unless told otherwise.
class ABlackVeilableComponent : public Component {
public:
    virtual void SetBlackVeilMode(bool isBlackVeil) = 0;

protected:
    void OnCreate() override { SetBlackVeilMode(StartsVeiled()); }
    /// A part that comes alive under a greyed button starts greyed.
    bool StartsVeiled() const;
};

/// Swaps between two colours.
class BlackVeilableCustomColor : public ABlackVeilableComponent {
public:
    void Describe(Fields& fields) override;
    void SetBlackVeilMode(bool isBlackVeil) override;

private:
    void OnLink() override;

    Ref<Graphic> m_image;
    Color m_activeColor = kWhite;
    Color m_bvColor{0.5f, 0.5f, 0.5f, 1};
};

/// Drains the colour from a picture, or tints it.
class BlackVeilableGreyScaleImage : public ABlackVeilableComponent {
public:
    void Describe(Fields& fields) override;
    void SetBlackVeilMode(bool isBlackVeil) override;
    bool UseCustomColorWhenBV() const { return m_useCustomColorWhenBV; }

private:
    void OnLink() override;

    Ref<Graphic> m_image;
    bool m_useCustomColorWhenBV = false;
    Color m_customBVColor{0.5f, 0.5f, 0.5f, 1};
};

/// Turns the face, outline and gradient of a rounded image grey.
class BlackVeilableRoundedImage : public ABlackVeilableComponent {
public:
    void Describe(Fields& fields) override;
    void SetBlackVeilMode(bool isBlackVeil) override;
    /// Takes the image's present colours as its normal ones.
    void CaptureColors();

private:
    void OnLink() override;

    Ref<RoundedImage> m_image;
    /// Absent until the colours are captured.
    std::optional<Color> m_color;
    Color m_outlineColor;
    Gradient m_gradient;
    std::vector<Color> m_cornerGradientColors;
};

/// Swaps between two text styles: the normal one, then the greyed one.
class BlackVeilableTextFont : public ABlackVeilableComponent {
public:
    void Describe(Fields& fields) override;
    void SetBlackVeilMode(bool isBlackVeil) override;

private:
    void OnLink() override;
    void OnCreate() override;

    Ref<Text> m_text;
    std::vector<Ref<TextStyle>> m_activeAndBlackVeilFontAssetMatList;
};

/// Switches a component off under the veil, or on only there.
class BlackVeilbableComponentToggler : public ABlackVeilableComponent {
public:
    void Describe(Fields& fields) override;
    void SetBlackVeilMode(bool isBlackVeil) override;

private:
    Ref<Component> m_component;
    bool m_activeOnlyOnBlackVeil = false;
};

} // namespace Zorvik
