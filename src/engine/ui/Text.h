#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace Zorvik {

/// The dress of a text, to share between texts or to swap while playing.
class TextStyle : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the text's colour.
    Color tint = kWhite;
    /// As shares of the font size: the outline's width (up to 0.18), and how much further it reaches downward.
    float outline = 0;
    float drop = 0;
    Color outlineColor = Color::FromRgb(0x43303F);
};

/// UTF-8 text, sharp at any size. It knows <b>, <color=#RRGGBB[AA]> and <color=name> from the palette, each with its
/// closing tag. For text in the world, put it on a world canvas. Pointers pass through it unless told otherwise.
class Text : public Graphic, public ContentSize {
public:
    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    float FontSize() const { return m_size; }
    void SetFontSize(float size);

    /// The room that it needs at its full font size.
    float PreferredSize(int axis) const override;
    /// Its glyphs as they stand in the rectangle, wrapped and fitted.
    const TextLayout& Lines() const;
    /// Around its lines.
    Rect PaintedRect() const override;

    /// As in TextStyle; `style` takes their place when it is set.
    float outline = 0;
    float drop = 0;
    Color outlineColor = Color::FromRgb(0x43303F);
    Ref<TextStyle> style;
    /// How many characters show, tags not counted; negative for all. The others keep their room.
    int visibleCharacters = -1;

protected:
    void OnEnable() override { Layout::Invalidate(GetObject()); }
    void OnDisable() override { Layout::Invalidate(GetObject()); }

private:
    TextFormat Format(float width) const;
    void Invalidate();

    std::string m_text;
    float m_size = 44;
    Alignment m_alignment = Alignment::Center;
    bool m_wrap = false;
    /// Shrinks the text, down to `m_minSize`, until it is inside the rectangle.
    bool m_fit = false;
    float m_minSize = 12;
    float m_lineSpacing = 1;

    mutable TextLayout m_lines;
    /// The rectangle's size that `m_lines` was made for.
    mutable std::optional<Vec2> m_linesBox;
};

} // namespace Zorvik
