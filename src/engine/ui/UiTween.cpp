/*
 * Builds tweens for interface values. Plain fields go through Tween::Member, and values behind a
 * getter and setter through Property, so that each step runs the setter's own work. Typewriter
 * differs in changing the text at once, before its tween has run.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zorvik::UiTween {
namespace {

// Takes the accessors as member pointers and binds them to the target. The lambdas copy the Ref,
// since they are called after this function has returned.
template <class T>
Tween Property(Ref<T> target, Vec2 (T::*get)() const, void (T::*set)(Vec2), Vec2 end, float duration) {
    return Tween::To(
        target, [target, get] { return (*target.*get)(); }, [target, set](Vec2 value) { (*target.*set)(value); }, end,
        duration);
}

} // namespace

Tween Fade(Ref<CanvasGroup> target, float alpha, float duration) {
    return Tween::Member(target, target->alpha, alpha, duration);
}

Tween Fade(Ref<Graphic> target, float alpha, float duration) {
    return Tween::Member(target, target->color.a, alpha, duration);
}

// This moves alpha along with the other channels, so it competes with a Fade that runs on the same
// graphic.
Tween Tint(Ref<Graphic> target, Color color, float duration) {
    return Tween::Member(target, target->color, color, duration);
}

Tween Fill(Ref<Image> target, float amount, float duration) {
    return Tween::Member(target, target->fillAmount, amount, duration);
}

Tween AnchoredPosition(Ref<RectTransform> target, Vec2 position, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween AnchoredAxis(Ref<RectTransform> target, int axis, float position, float duration) {
    const auto get = [target, axis] { return target->AnchoredPosition()[axis]; };
    const auto set = [target, axis](float value) {
        // The position is read afresh at each step, so two tweens can move the two axes at once,
        // or other code can set the other axis meanwhile. A position captured at the start would
        // undo their changes.
        Vec2 moved = target->AnchoredPosition();
        moved[axis] = value;
        target->SetAnchoredPosition(moved);
    };
    return Tween::To(target, get, set, position, duration);
}

Tween PunchAnchoredPosition(Ref<RectTransform> target, Vec2 punch, float duration, int vibrato, float elasticity) {
    // The punch has no depth: z stays 0.
    return Tween::PunchPosition(target, Vec3(punch, 0), duration, vibrato, elasticity);
}

Tween SizeDelta(Ref<RectTransform> target, Vec2 size, float duration) {
    return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, duration);
}

Tween AnchorMin(Ref<RectTransform> target, Vec2 anchor, float duration) {
    return Property(target, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, anchor, duration);
}

Tween AnchorMax(Ref<RectTransform> target, Vec2 anchor, float duration) {
    return Property(target, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, anchor, duration);
}

Tween Pivot(Ref<RectTransform> target, Vec2 pivot, float duration) {
    return Property(target, &RectTransform::Pivot, &RectTransform::SetPivot, pivot, duration);
}

Tween MinSize(Ref<LayoutElement> target, Vec2 size, float duration) {
    return Property(target, &LayoutElement::MinSize, &LayoutElement::SetMinSize, size, duration);
}

Tween PreferredSize(Ref<LayoutElement> target, Vec2 size, float duration) {
    return Property(target, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, size, duration);
}

Tween Typewriter(Ref<Text> target, std::string_view text, float duration) {
    // SetText makes all characters visible, so the count must be set to 0 after it.
    target->SetText(text);
    target->visibleCharacters = 0;
    // Counts parsed characters, so tags are left out while spaces and newlines take their turn.
    // With 40 of them over 2 seconds, 10 show after half a second.
    const auto count = float(target->Lines().Characters().size());
    const auto show = [target](float shown) { target->visibleCharacters = RoundToInt(shown); };
    return Tween::Value(target, 0.0f, count, duration, show).SetEase(Ease::Linear);
}

} // namespace Zorvik::UiTween
