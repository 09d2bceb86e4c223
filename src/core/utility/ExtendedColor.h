/*
 * Holds a fixed palette and two helpers, one that reads a colour from text and one that changes
 * its alpha. The constants are written as red, green and blue, two hex digits each, from the left.
 * Being inline constexpr, each is a single object shared by all files that include it, and can be
 * used in constant expressions.
 */
#pragma once

#include "engine/base/Color.h"

#include <string_view>

/// Named colours: two of our own, then the CSS keywords.
namespace Zorvik::ExtendedColor {

/// Reads RRGGBB, ignoring every # and whatever follows; always opaque. A text that is no colour is logged and is white.
Color HexToColor(std::string_view hex);

// The colour is taken by value, so the caller's own, or a constant passed in, keeps its alpha.
inline Color Alphaise(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// Not a CSS keyword. Its green of C4 lies between that of Orange (A5) and Gold (D7), with full red
// and no blue in all three.
inline constexpr Color OstrelYellow = Color::FromRgb(0xFFC400);
// Not a CSS keyword either. A green of 18, which is 24 of 255, sets it slightly off Red, towards
// Orangered (45).
inline constexpr Color BestRed = Color::FromRgb(0xFF1800);

// The CSS keywords start here, in alphabetical order. This one reads as red 240, green 248, blue
// 255.
inline constexpr Color AliceBlue = Color::FromRgb(0xF0F8FF);
inline constexpr Color AntiqueWhite = Color::FromRgb(0xFAEBD7);
// The same value as Cyan, so comparing colours cannot tell the two apart.
inline constexpr Color Aqua = Color::FromRgb(0x00FFFF);
inline constexpr Color Aquamarine = Color::FromRgb(0x7FFFD4);
inline constexpr Color Azure = Color::FromRgb(0xF0FFFF);
inline constexpr Color Beige = Color::FromRgb(0xF5F5DC);
inline constexpr Color Bisque = Color::FromRgb(0xFFE4C4);
inline constexpr Color Black = Color::FromRgb(0x000000);
inline constexpr Color BlanchedAlmond = Color::FromRgb(0xFFEBCD);
inline constexpr Color Blue = Color::FromRgb(0x0000FF);
inline constexpr Color BlueViolet = Color::FromRgb(0x8A2BE2);
// A dark red rather than an earthy tone: red is 165, green and blue are 42 each.
inline constexpr Color Brown = Color::FromRgb(0xA52A2A);
inline constexpr Color Burlywood = Color::FromRgb(0xDEB887);
inline constexpr Color CadetBlue = Color::FromRgb(0x5F9EA0);
inline constexpr Color Chartreuse = Color::FromRgb(0x7FFF00);
inline constexpr Color Chocolate = Color::FromRgb(0xD2691E);
inline constexpr Color Coral = Color::FromRgb(0xFF7F50);
inline constexpr Color CornflowerBlue = Color::FromRgb(0x6495ED);
inline constexpr Color Cornsilk = Color::FromRgb(0xFFF8DC);
inline constexpr Color Crimson = Color::FromRgb(0xDC143C);
// CSS has both names for this value; a change here alone would part it from Aqua.
inline constexpr Color Cyan = Color::FromRgb(0x00FFFF);
inline constexpr Color DarkBlue = Color::FromRgb(0x00008B);
inline constexpr Color DarkCyan = Color::FromRgb(0x008B8B);
inline constexpr Color DarkGoldenrod = Color::FromRgb(0xB8860B);
// Lighter than Gray, in spite of the name: A9 is 169, while Gray's 80 is 128.
inline constexpr Color DarkGray = Color::FromRgb(0xA9A9A9);
// Green at 100 of 255, below the 128 of Green.
inline constexpr Color DarkGreen = Color::FromRgb(0x006400);
inline constexpr Color DarkKhaki = Color::FromRgb(0xBDB76B);
inline constexpr Color DarkMagenta = Color::FromRgb(0x8B008B);
inline constexpr Color DarkOliveGreen = Color::FromRgb(0x556B2F);
// Between Orangered and Orange: the three differ only in green, at 45, 8C and A5.
inline constexpr Color DarkOrange = Color::FromRgb(0xFF8C00);
inline constexpr Color DarkOrchid = Color::FromRgb(0x9932CC);
inline constexpr Color DarkRed = Color::FromRgb(0x8B0000);
// Shares its blue of 7A with LightSalmon; Salmon has more red than this but less green.
inline constexpr Color DarkSalmon = Color::FromRgb(0xE9967A);
inline constexpr Color DarkSeaGreen = Color::FromRgb(0x8FBC8F);
inline constexpr Color DarkSlateBlue = Color::FromRgb(0x483D8B);
inline constexpr Color DarkSlateGray = Color::FromRgb(0x2F4F4F);
inline constexpr Color DarkTurquoise = Color::FromRgb(0x00CED1);
inline constexpr Color DarkViolet = Color::FromRgb(0x9400D3);
inline constexpr Color DeepPink = Color::FromRgb(0xFF1493);
inline constexpr Color DeepSkyBlue = Color::FromRgb(0x00BFFF);
// The darkest of the pure greys here apart from Black. In rising order they are DimGray 69, Gray
// 80, DarkGray A9, Silver C0, LightGray D3, Gainsboro DC and WhiteSmoke F5.
inline constexpr Color DimGray = Color::FromRgb(0x696969);
inline constexpr Color DodgerBlue = Color::FromRgb(0x1E90FF);
inline constexpr Color FireBrick = Color::FromRgb(0xB22222);
inline constexpr Color FloralWhite = Color::FromRgb(0xFFFAF0);
inline constexpr Color ForestGreen = Color::FromRgb(0x228B22);
// The same value as Magenta.
inline constexpr Color Fuchsia = Color::FromRgb(0xFF00FF);
inline constexpr Color Gainsboro = Color::FromRgb(0xDCDCDC);
inline constexpr Color GhostWhite = Color::FromRgb(0xF8F8FF);
inline constexpr Color Gold = Color::FromRgb(0xFFD700);
inline constexpr Color Goldenrod = Color::FromRgb(0xDAA520);
inline constexpr Color Gray = Color::FromRgb(0x808080);
// Half strength, as CSS defines it. Full green, 00FF00, is Lime.
inline constexpr Color Green = Color::FromRgb(0x008000);
// Not to be confused with YellowGreen, which is darker: its green is CD where this one has FF.
inline constexpr Color GreenYellow = Color::FromRgb(0xADFF2F);
inline constexpr Color Honeydew = Color::FromRgb(0xF0FFF0);
inline constexpr Color HotPink = Color::FromRgb(0xFF69B4);
inline constexpr Color IndianRed = Color::FromRgb(0xCD5C5C);
inline constexpr Color Indigo = Color::FromRgb(0x4B0082);
inline constexpr Color Ivory = Color::FromRgb(0xFFFFF0);
inline constexpr Color Khaki = Color::FromRgb(0xF0E68C);
inline constexpr Color Lavender = Color::FromRgb(0xE6E6FA);
// Only the first letter is a capital, as in Mintcream, Olivedrab and Orangered, and C++ names are
// case-sensitive.
inline constexpr Color Lavenderblush = Color::FromRgb(0xFFF0F5);
inline constexpr Color LawnGreen = Color::FromRgb(0x7CFC00);
inline constexpr Color LemonChiffon = Color::FromRgb(0xFFFACD);
inline constexpr Color LightBlue = Color::FromRgb(0xADD8E6);
inline constexpr Color LightCoral = Color::FromRgb(0xF08080);
inline constexpr Color LightCyan = Color::FromRgb(0xE0FFFF);
// Close to white: red and green are 250, and only the blue of 210 gives it a yellow tint.
inline constexpr Color LightGoldenodYellow = Color::FromRgb(0xFAFAD2);
inline constexpr Color LightGray = Color::FromRgb(0xD3D3D3);
inline constexpr Color LightGreen = Color::FromRgb(0x90EE90);
// Slightly deeper than Pink, in spite of the name: green B6 against C0, and blue C1 against CB.
inline constexpr Color LightPink = Color::FromRgb(0xFFB6C1);
inline constexpr Color LightSalmon = Color::FromRgb(0xFFA07A);
inline constexpr Color LightSeaGreen = Color::FromRgb(0x20B2AA);
// Differs from SkyBlue only in blue, FA against EB.
inline constexpr Color LightSkyBlue = Color::FromRgb(0x87CEFA);
inline constexpr Color LightSlateGray = Color::FromRgb(0x778899);
inline constexpr Color LightSteelBlue = Color::FromRgb(0xB0C4DE);
inline constexpr Color LightYellow = Color::FromRgb(0xFFFFE0);
// Green at full strength; the constant called Green has half of it.
inline constexpr Color Lime = Color::FromRgb(0x00FF00);
inline constexpr Color LimeGreen = Color::FromRgb(0x32CD32);
inline constexpr Color Linen = Color::FromRgb(0xFAF0E6);
inline constexpr Color Magenta = Color::FromRgb(0xFF00FF);
// Red at 80, so a little darker than DarkRed at 8B.
inline constexpr Color Maroon = Color::FromRgb(0x800000);
inline constexpr Color MediumAquamarine = Color::FromRgb(0x66CDAA);
// Blue at 205, between DarkBlue (139) and Blue (255).
inline constexpr Color MediumBlue = Color::FromRgb(0x0000CD);
inline constexpr Color MediumOrchid = Color::FromRgb(0xBA55D3);
inline constexpr Color MediumPurple = Color::FromRgb(0x9370DB);
inline constexpr Color MediumSeaGreen = Color::FromRgb(0x3CB371);
inline constexpr Color MediumSlateBlue = Color::FromRgb(0x7B68EE);
inline constexpr Color MediumSpringGreen = Color::FromRgb(0x00FA9A);
inline constexpr Color MediumTurquoise = Color::FromRgb(0x48D1CC);
inline constexpr Color MediumVioletRed = Color::FromRgb(0xC71585);
inline constexpr Color MidnightBlue = Color::FromRgb(0x191970);
inline constexpr Color Mintcream = Color::FromRgb(0xF5FFFA);
inline constexpr Color MistyRose = Color::FromRgb(0xFFE4E1);
inline constexpr Color Moccasin = Color::FromRgb(0xFFE4B5);
inline constexpr Color NavajoWhite = Color::FromRgb(0xFFDEAD);
// The darkest of the pure blues: 80 against DarkBlue's 8B.
inline constexpr Color Navy = Color::FromRgb(0x000080);
inline constexpr Color OldLace = Color::FromRgb(0xFDF5E6);
// Yellow at half strength, with red and green both at 80.
inline constexpr Color Olive = Color::FromRgb(0x808000);
inline constexpr Color Olivedrab = Color::FromRgb(0x6B8E23);
inline constexpr Color Orange = Color::FromRgb(0xFFA500);
inline constexpr Color Orangered = Color::FromRgb(0xFF4500);
inline constexpr Color Orchid = Color::FromRgb(0xDA70D6);
inline constexpr Color PaleGoldenrod = Color::FromRgb(0xEEE8AA);
inline constexpr Color PaleGreen = Color::FromRgb(0x98FB98);
inline constexpr Color PaleTurquoise = Color::FromRgb(0xAFEEEE);
inline constexpr Color PaleVioletred = Color::FromRgb(0xDB7093);
inline constexpr Color PapayaWhip = Color::FromRgb(0xFFEFD5);
inline constexpr Color PeachPuff = Color::FromRgb(0xFFDAB9);
inline constexpr Color Peru = Color::FromRgb(0xCD853F);
inline constexpr Color Pink = Color::FromRgb(0xFFC0CB);
inline constexpr Color Plum = Color::FromRgb(0xDDA0DD);
inline constexpr Color PowderBlue = Color::FromRgb(0xB0E0E6);
// Magenta at half strength, just below DarkMagenta, which has 8B in place of 80.
inline constexpr Color Purple = Color::FromRgb(0x800080);
inline constexpr Color Red = Color::FromRgb(0xFF0000);
inline constexpr Color RosyBrown = Color::FromRgb(0xBC8F8F);
inline constexpr Color RoyalBlue = Color::FromRgb(0x4169E1);
inline constexpr Color SaddleBrown = Color::FromRgb(0x8B4513);
inline constexpr Color Salmon = Color::FromRgb(0xFA8072);
inline constexpr Color SandyBrown = Color::FromRgb(0xF4A460);
inline constexpr Color SeaGreen = Color::FromRgb(0x2E8B57);
inline constexpr Color Seashell = Color::FromRgb(0xFFF5EE);
inline constexpr Color Sienna = Color::FromRgb(0xA0522D);
inline constexpr Color Silver = Color::FromRgb(0xC0C0C0);
inline constexpr Color SkyBlue = Color::FromRgb(0x87CEEB);
inline constexpr Color SlateBlue = Color::FromRgb(0x6A5ACD);
inline constexpr Color SlateGray = Color::FromRgb(0x708090);
inline constexpr Color Snow = Color::FromRgb(0xFFFAFA);
inline constexpr Color SpringGreen = Color::FromRgb(0x00FF7F);
inline constexpr Color SteelBlue = Color::FromRgb(0x4682B4);
inline constexpr Color Tan = Color::FromRgb(0xD2B48C);
// Cyan at half strength, just below DarkCyan, which has 8B in place of 80.
inline constexpr Color Teal = Color::FromRgb(0x008080);
inline constexpr Color Thistle = Color::FromRgb(0xD8BFD8);
inline constexpr Color Tomato = Color::FromRgb(0xFF6347);
inline constexpr Color Turquoise = Color::FromRgb(0x40E0D0);
inline constexpr Color Violet = Color::FromRgb(0xEE82EE);
inline constexpr Color Wheat = Color::FromRgb(0xF5DEB3);
// HexToColor also returns this for text it cannot read, so a white result alone does not show that
// the text was valid.
inline constexpr Color White = Color::FromRgb(0xFFFFFF);
inline constexpr Color WhiteSmoke = Color::FromRgb(0xF5F5F5);
inline constexpr Color Yellow = Color::FromRgb(0xFFFF00);
// Red 154, green 205, blue 50: the darker counterpart of GreenYellow.
inline constexpr Color YellowGreen = Color::FromRgb(0x9ACD32);

} // namespace Zorvik::ExtendedColor
