#pragma once

#include "engine/tween/Tween.h"

#include <string_view>

namespace Zorvik {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Text;

/// Tweens of interface values. The first argument is the tween's target.
namespace UiTween {

Tween Fade(Ref<CanvasGroup> target, float alpha, float duration);
/// Moves the alpha of the colour and leaves the rest of it alone.
Tween Fade(Ref<Graphic> target, float alpha, float duration);
Tween Tint(Ref<Graphic> target, Color color, float duration);
Tween Fill(Ref<Image> target, float amount, float duration);

Tween AnchoredPosition(Ref<RectTransform> target, Vec2 position, float duration);
/// Moves along one axis (0 is x) and leaves the other alone.
Tween AnchoredAxis(Ref<RectTransform> target, int axis, float position, float duration);
/// As Tween::PunchPosition.
Tween PunchAnchoredPosition(Ref<RectTransform> target, Vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
Tween SizeDelta(Ref<RectTransform> target, Vec2 size, float duration);
Tween AnchorMin(Ref<RectTransform> target, Vec2 anchor, float duration);
Tween AnchorMax(Ref<RectTransform> target, Vec2 anchor, float duration);
Tween Pivot(Ref<RectTransform> target, Vec2 pivot, float duration);
Tween MinSize(Ref<LayoutElement> target, Vec2 size, float duration);
Tween PreferredSize(Ref<LayoutElement> target, Vec2 size, float duration);

/// Sets the whole text at once and shows it letter by letter, evenly: tags stay whole and words do not jump between
/// lines. Setting another text shows all of that.
Tween Typewriter(Ref<Text> target, std::string_view text, float duration);

} // namespace UiTween
} // namespace Zorvik
