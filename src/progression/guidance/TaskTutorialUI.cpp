/*
 * Draws the tutorial overlay: a veil that fades in, holes, controls raised above it, a single hand
 * and a line of text. The hand either pulses in place or loops through a drag, and both modes
 * first kill the other's tweens because they animate the same object. Raised controls and holes
 * pile up in lists until Clear removes them, while the veil is shown and hidden separately. Hand
 * and holes that have a target follow it in their late updates.
 */
#include "progression/guidance/TaskTutorialUI.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Zorvik {
namespace {

/// Above the overlay's own canvas.
constexpr int kHighlightSortOrder = 101;
/// The diameter at which a hole's edge is as hard as its multiplier says; larger holes are softer.
constexpr float kReferenceHoleSize = 512;

} // namespace

// Rewrites the position on each late update, so a target overrides any anchored position given to
// the hand. Once the target is cleared, the hand stays where it last was.
void HandHotSpot::OnLateUpdate() {
    if (target)
        GetTransform().SetPosition(target->Position());
}

void Hole::Init(const UIHolesParameters& holeParameters) {
    parameters = holeParameters;
    // A hole with a target is placed by OnLateUpdate instead, which needs the edge transform as
    // well.
    if (parameters.target)
        return;
    GetRect().SetAnchoredPosition(parameters.screenPos);
    SetDiameter(parameters.pixelSize);
}

void Hole::OnLateUpdate() {
    if (!parameters.target || !parameters.edge)
        return;
    const Vec3 centre = parameters.target->Position();
    GetRect().SetPosition(centre);
    // The edge's distance is a radius and pixelSize is padding around it: a distance of 100 with a
    // pixelSize of 20 gives a diameter of 240. In a hole without a target, pixelSize is the
    // diameter itself.
    SetDiameter(2 * (parameters.pixelSize + glm::distance(centre, parameters.edge->Position())));
}

void Hole::SetDiameter(float diameter) const {
    GetRect().SetSizeDelta(Vec2(diameter));
    // Hardness falls as the hole grows: a diameter of 512 gives hardEdgeMultiplier itself, 1024
    // half of it and 256 twice as much. The floor of 1 prevents a division by zero.
    GetComponent<Image>()->pixelsPerUnitMultiplier =
        parameters.hardEdgeMultiplier * kReferenceHoleSize / std::max(diameter, 1.0f);
}

void TaskTutorialUI::TaskTutorialUIParameters::Describe(Fields& fields) {
    fields("modalAlpha", modalAlpha).InRange(0, 1);
    fields("modalFadeDuration", modalFadeDuration).InRange(0, 10);
}

void TaskTutorialUI::Describe(Fields& fields) {
    fields.Required("m_canvas", m_canvas);
    fields.Required("m_canvasGroup", m_canvasGroup);
    fields.Required("m_modal", m_modal);
    fields.Required("m_debugModal", m_debugModal);
    fields.Required("m_handHotspot", m_handHotspot);
    fields.Required("m_handHotSpotGroup", m_handHotSpotGroup);
    fields.Required("m_holesContainer", m_holesContainer);
    fields.Required("m_holePrefab", m_holePrefab);
    fields.Required("m_bottomText", m_bottomText);
    fields("m_preferences", m_preferences);
}

void TaskTutorialUI::ShowModal(bool blockRaycast, std::optional<float> alpha, std::optional<float> duration) {
    m_modal->SetObjectActive(true);
    // Two alphas are at work: this one sets the veil's final strength, while the group's alpha
    // runs from 0 to 1 for the fade.
    m_modal->color.a = alpha.value_or(m_preferences.modalAlpha);
    m_canvasGroup->blocksRaycasts = blockRaycast;
    // An earlier fade must end before alpha is reset, or it would go on writing to the same value.
    Tween::KillAll(m_canvasGroup);
    m_canvasGroup->alpha = 0;
    UiTween::Fade(m_canvasGroup, 1, duration.value_or(m_preferences.modalFadeDuration))
        .SetEase(Ease::OutSine)
        .SetRealTime();
}

void TaskTutorialUI::HideModal() {
    Tween::KillAll(m_canvasGroup);
    // A fade killed halfway would leave the group, and whatever else the overlay still shows,
    // partly transparent.
    m_canvasGroup->alpha = 1;
    m_modal->SetObjectActive(false);
}

void TaskTutorialUI::HighlightContent(const std::vector<Ref<RectTransform>>& contentToHighlight) {
    for (const Ref<RectTransform>& element : contentToHighlight) {
        if (!element)
            continue;
        // The control gets its own canvas with its own sort order, which raises it above the veil
        // without moving it in the hierarchy. The raycaster added below lets that canvas take
        // input. Both are remembered so that Clear can remove them.
        highlightedCanvasList.emplace_back(element->GetObject().AddComponent<Canvas>([](Canvas& canvas) {
            canvas.overrideSorting = true;
            canvas.sortOrder = kHighlightSortOrder;
        }));
        raycasterList.emplace_back(element->GetObject().AddComponent<Raycaster>());
    }
}

void TaskTutorialUI::CreateHighlightedHoles(const std::vector<UIHolesParameters>& holes) {
    for (const UIHolesParameters& parameters : holes)
        highlightHolesList.emplace_back(Instantiate(m_holePrefab, m_holesContainer))->Init(parameters);
}

void TaskTutorialUI::ShowHotSpotFocus(Vec2 screenPos, const std::optional<HandFocusSettings>& overrideSettings) {
    // Must precede the positioning: killing a running drag triggers its OnKill, which moves the
    // hand back to the drag's start.
    Pulse(overrideSettings.value_or(HandFocusSettings::Default()));
    m_handHotspot->GetRect().SetAnchoredPosition(screenPos);
}

void TaskTutorialUI::ShowHotSpotFocus(const Ref<RectTransform>& target,
                                      const std::optional<HandFocusSettings>& overrideSettings) {
    Pulse(overrideSettings.value_or(HandFocusSettings::Default()));
    // No position is set here; the hand's next late update takes it to the target.
    m_handHotspot->target = target;
}

void TaskTutorialUI::Pulse(const HandFocusSettings& settings) {
    RectTransform& hand = m_handHotspot->GetRect();
    // The drag's OnKill also restores full alpha, so a hand caught while faded out is visible for
    // the pulse.
    m_dragSequence.Kill();
    Tween::KillAll(hand);
    hand.SetObjectActive(true);
    // Starts from the normal size, since a killed pulse may have stopped at any scale.
    hand.SetLocalScale(1);
    Tween::Scale(hand, settings.scale, settings.duration)
        .SetEase(settings.ease)
        .SetLoops(Tween::kEndless, LoopType::Yoyo)
        .SetRealTime();
}

void TaskTutorialUI::ShowHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos,
                                  const std::optional<HandDragSettings>& overrideSettings) {
    const HandDragSettings settings = overrideSettings.value_or(HandDragSettings::Default());
    RectTransform& hand = m_handHotspot->GetRect();
    // The old drag goes first, because its OnKill would otherwise undo the placement and zero
    // alpha set below.
    m_dragSequence.Kill();
    Tween::KillAll(hand);
    hand.SetObjectActive(true);
    PlaceHand(fromScreenPos, 0);
    // One loop fades in, moves, then shrinks or grows while fading out, and pauses. The joined
    // tweens share fadeOutDuration, so durations of 0.2, 1 and 0.3 with a delay of 0.5 make a loop
    // of 2 seconds. Killing it leaves the hand visible at its start.
    m_dragSequence =
        Tween::Sequence(this)
            .Append(UiTween::Fade(m_handHotSpotGroup, 1, settings.fadeInDuration).SetEase(settings.fadeInEase))
            .Append(UiTween::AnchoredPosition(hand, toScreenPos, settings.moveDuration).SetEase(settings.moveEase))
            .Append(Tween::Scale(hand, settings.scaleOut, settings.fadeOutDuration).SetEase(settings.scaleOutEase))
            .Join(UiTween::Fade(m_handHotSpotGroup, 0, settings.fadeOutDuration).SetEase(settings.fadeOutEase))
            .AppendInterval(settings.loopDelay)
            .SetLoops(Tween::kEndless)
            .SetRealTime()
            .OnKill({this, [this, fromScreenPos] { PlaceHand(fromScreenPos, 1); }});
}

void TaskTutorialUI::PlaceHand(Vec2 position, float alpha) {
    m_handHotspot->GetRect().SetAnchoredPosition(position);
    m_handHotspot->GetRect().SetLocalScale(1);
    m_handHotSpotGroup->alpha = alpha;
}

void TaskTutorialUI::ShowBottomText(std::string_view text,
                                    const std::optional<BottomTextParameter>& overrideParameter) {
    const BottomTextParameter parameter = overrideParameter.value_or(BottomTextParameter::Default());
    m_bottomText->SetObjectActive(true);
    m_bottomText->SetText(text);
    m_bottomText->SetFontSize(parameter.fontSize);
    m_bottomText->GetRect().SetAnchoredPosition({0, parameter.height});
    // A previous endless fade would keep changing the alpha, so it ends before the text is made
    // opaque. Without tweenAlpha the text then stays at 1.
    Tween::KillAll(m_bottomText);
    m_bottomText->color.a = 1;
    if (parameter.tweenAlpha) {
        UiTween::Fade(Ref<Graphic>(m_bottomText), parameter.alphaMin, parameter.duration)
            .SetEase(parameter.ease)
            .SetLoops(Tween::kEndless, LoopType::Yoyo)
            .SetRealTime();
    }
}

void TaskTutorialUI::Clear() {
    const auto destroyAll = [](auto& components) {
        // Each list is emptied before its entries are destroyed, and entries that no longer hold a
        // component are skipped.
        for (const auto& component : std::exchange(components, {})) {
            if (component)
                component->DestroyComponent();
        }
    };
    // Raycasters go before canvases, the reverse of the order in which HighlightContent adds them.
    destroyAll(raycasterList);
    destroyAll(highlightedCanvasList);
    for (const Ref<Hole>& hole : std::exchange(highlightHolesList, {}))
        hole->DestroyObject();

    m_handHotspot->target = nullptr;
    Tween::KillAll(m_handHotspot->GetRect());
    m_dragSequence.Kill();
    // Hidden last, after the drag's OnKill has put the hand back in its resting state.
    m_handHotspot->SetObjectActive(false);

    Tween::KillAll(m_bottomText);
    m_bottomText->SetObjectActive(false);
}

void TaskTutorialUI::OnBorderComputed(Vec2 size) {
    // The border must be visible even if a veil's fade has left the group transparent.
    m_canvasGroup->alpha = 1;
    // Dividing by the scale factor turns screen pixels into canvas units: 1920 by 1080 at a factor
    // of 1.5 becomes 1280 by 720.
    m_debugModal->GetRect().SetSizeDelta(size / m_canvas->ScaleFactor());
    m_debugModal->SetObjectActive(true);
}

} // namespace Zorvik
