/*
 * Creates up to two arrows and swaps between them as the target leaves or enters view. Init has to
 * run first: it spawns an arrow for each transform it is given and lets OnUpdate start. From then
 * on, each frame tests the target's place on the screen, and a change of result shows one arrow
 * while the other shrinks. Destroy stops these tests before the last shrink.
 */
#include "progression/guidance/ArrowInstance.h"

#include "engine/Essentials.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "progression/guidance/IndicatorArrows.h"
#include "ui/widgets/ViewCover.h"

namespace Zorvik {

void ArrowInstance::Describe(Fields& fields) {
    fields.Required("m_aroundPlayerArrowPrefab", m_aroundPlayerArrowPrefab);
    fields.Required("m_pointingDownArrowPrefab", m_pointingDownArrowPrefab);
    fields("m_targetOffset", m_targetOffset);
    fields("m_sourceOffset", m_sourceOffset);
    fields("m_showDuration", m_showDuration);
    fields("m_isNotAllowedToShow", m_isNotAllowedToShow);
    fields("m_offfscreenBorderSize", m_offfscreenBorderSize);
}

void ArrowInstance::Init(const Ref<Transform>& target, const Ref<Transform>& source, bool useTargetArrow,
                         bool useSourceArrow) {
    m_targetTransform = target;
    m_sourceTransform = source;
    m_useTargetArrow = useTargetArrow;
    m_useSourceArrow = useSourceArrow;
    if (target) {
        m_pointingDownArrow = Instantiate(m_pointingDownArrowPrefab, GetTransform());
        m_pointingDownArrow->Init(target, source, m_targetOffset, m_sourceOffset);
    }
    if (source) {
        m_aroundPlayerArrow = Instantiate(m_aroundPlayerArrowPrefab, GetTransform());
        m_aroundPlayerArrow->Init(target, source, m_targetOffset, m_sourceOffset);
    }
    Init();
    m_isInit = true;
}

void ArrowInstance::Init() {
    // One arrow at most is started, and the one at the target wins when both are in use.
    if (m_useTargetArrow && m_pointingDownArrow)
        m_pointingDownArrow->Show(true, m_showDuration);
    else if (m_useSourceArrow && m_aroundPlayerArrow)
        m_aroundPlayerArrow->Show(true, m_showDuration);
}

void ArrowInstance::SetTargetArrowScale(float scale) {
    if (m_pointingDownArrow)
        m_pointingDownArrow->size = scale;
    // Show reads the size as it starts its tween, so the arrow has to be shown again for a new
    // scale to be seen.
    Init();
}

void ArrowInstance::SetSourceArrowScale(float scale) {
    if (m_aroundPlayerArrow)
        m_aroundPlayerArrow->size = scale;
    Init();
}

void ArrowInstance::SetTargetOffset(Vec3 offset) {
    m_targetOffset = offset;
    SetOffsets();
}

void ArrowInstance::SetSourceOffset(float offset) {
    m_sourceOffset = offset;
    SetOffsets();
}

void ArrowInstance::SetOffsets() {
    if (m_pointingDownArrow)
        m_pointingDownArrow->SetOffsets(m_targetOffset, m_sourceOffset);
    if (m_aroundPlayerArrow)
        m_aroundPlayerArrow->SetOffsets(m_targetOffset, m_sourceOffset);
}

void ArrowInstance::Destroy() {
    // Cleared first, so that OnUpdate cannot bring an arrow back while it shrinks; the object then
    // lives just as long as the shrinking takes.
    m_isInit = false;
    ShowArrows(false, false);
    DestroyObject(m_showDuration);
}

void ArrowInstance::OnUpdate() {
    if (!m_isInit || m_isNotAllowedToShow || !m_targetTransform || !Camera::Main())
        return;
    const bool isOffScreen = TestOffScreen();
    // The new state is stored even when only one arrow is in use, so IsOffScreen stays current. It
    // starts as false, which fits Init showing the target's arrow first.
    if (isOffScreen != std::exchange(m_isOffScreen, isOffScreen) && m_useTargetArrow && m_useSourceArrow)
        ShowArrows(!isOffScreen, isOffScreen);
}

void ArrowInstance::ShowArrows(bool showsTargetArrow, bool showsSourceArrow) {
    if (m_useTargetArrow && m_pointingDownArrow)
        m_pointingDownArrow->Show(showsTargetArrow, m_showDuration);
    if (m_useSourceArrow && m_aroundPlayerArrow)
        m_aroundPlayerArrow->Show(showsSourceArrow, m_showDuration);
}

bool ArrowInstance::TestOffScreen() {
    const Vec2 screen(Screen::size());
    // On a screen of 1920 by 1080, a border of 160 by 160 becomes 160 by 90.
    const Vec2 border = m_offfscreenBorderSize * Vec2(1, screen.y / screen.x);
    onBorderComputed(screen - border);
    const Camera& camera = *Camera::Main();
    const Vec2 point(camera.WorldToScreenPoint(m_targetTransform->Position() + m_targetOffset));
    // How far it moves on the screen while an arrow shrinks away, at the pace of the last frame.
    const float frame = Time::RealDelta();
    // At 0.02 s a frame and a show duration of 0.25 s, a step of 4 pixels foretells 50. The first
    // test has no earlier point, and a frame of zero length no pace, so both foretell no movement.
    const Vec2 ahead = m_lastPoint && frame > 0 ? (point - *m_lastPoint) * (m_showDuration / frame) : Vec2(0);
    // Stored before the early return, so the pace is known again once the target comes back into
    // view.
    m_lastPoint = point;
    // Measured from the middle and doubled, so the border is split between both sides: with a
    // width of 1000 and a border of 100, x counts as on screen between 50 and 950.
    if (glm::any(glm::greaterThanEqual(glm::abs(2.0f * point - screen), screen - border)))
        return true;
    // What the interface hides is no more in view than what lies past the edge, and neither is an arrow that it would
    // cut, such as one squeezed between the mission card and a counter. In motion, so is one that would reach the
    // interface before it has shrunk away: it would slide under the card as it shrinks.
    const auto swept = [ahead](const Rect& area) {
        // Grows the area to hold both where it is now and where it is heading, in either
        // direction.
        return Rect{glm::min(area.min, area.min + ahead), glm::max(area.max, area.max + ahead)};
    };
    const std::optional<Rect> drawn =
        m_pointingDownArrow ? m_pointingDownArrow->AreaOnScreen(camera.view()) : std::nullopt;
    return ViewCover::Hides(swept({point, point})) || (drawn && ViewCover::Hides(swept(*drawn)));
}

} // namespace Zorvik
