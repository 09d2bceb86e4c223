/*
 * Plays a message as one routine that takes m_completeRtv through the hidden, shown and leaving
 * poses. Text and sprites are set before the routine starts, and its handle serves both to restart
 * a play and to tell whether one is running. At the end the object may destroy itself, and
 * OnDestroy can then take the canvas parent along.
 */
#include "ui/bubbles/WorldMessageDisplay.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/visibility/MultiPoseRTV.h"

namespace Zorvik {

namespace {

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (!image || !sprite)
        return;
    image->sprite = sprite;
    image->SetObjectActive(true);
}

} // namespace

void WorldMessageDisplay::Describe(Fields& fields) {
    fields.Required("m_completeRtv", m_completeRtv);
    fields("m_playAtAwake", m_playAtAwake);
    fields("m_DestroyOnFinish", m_DestroyOnFinish);
    fields("m_canvasWorldParent", m_canvasWorldParent);
    fields("m_destroyCanvasParentWhenDestroyed", m_destroyCanvasParentWhenDestroyed);
    fields("m_defaultIdleDuration", m_defaultIdleDuration);
    fields.Required("m_messageText", m_messageText);
    fields("m_iconImg", m_iconImg);
    fields("m_iconOutlineImg", m_iconOutlineImg);
}

void WorldMessageDisplay::OnCreate() {
    m_completeRtv->SetPosIndex(kHidden, true);
    if (m_playAtAwake)
        ShowMessage();
}

void WorldMessageDisplay::OnDisable() {
    // The play ends with the object, and must not leave the message standing for its return.
    if (!GetObject().IsActiveInHierarchy())
        m_completeRtv->SetPosIndex(kHidden, true);
}

void WorldMessageDisplay::OnDestroy() {
    if (m_destroyCanvasParentWhenDestroyed && m_canvasWorldParent)
        m_canvasWorldParent->Destroy();
}

void WorldMessageDisplay::ShowMessage(std::optional<float> duration) {
    // An earlier play is stopped first, or it could change the pose or destroy the object in the
    // middle of the new one.
    m_showCR.Stop();
    m_showCR = StartRoutine(Play(duration.value_or(m_defaultIdleDuration)));
}

void WorldMessageDisplay::ShowMessage(std::string_view msg, const Ref<Sprite>& icon, const Ref<Sprite>& outline,
                                      std::optional<float> duration) {
    SetInfo(msg, icon, outline);
    ShowMessage(duration);
}

void WorldMessageDisplay::SetInfo(std::string_view msg, const Ref<Sprite>& icon, const Ref<Sprite>& outline) {
    m_messageText->SetText(msg);
    ShowSprite(m_iconImg, icon);
    ShowSprite(m_iconOutlineImg, outline);
}

const std::string& WorldMessageDisplay::Message() const {
    return m_messageText->GetText();
}

Routine WorldMessageDisplay::Play(float duration) {
    m_completeRtv->SetPosIndex(kHidden, true);
    // Gives the hidden pose a frame of its own before the move to the shown one.
    co_await NextFrame();
    m_completeRtv->SetPosIndex(kShown);
    // The move to the shown pose is not awaited, so the duration includes it: with the default
    // 0.5, leaving starts half a second after the move in began.
    co_await Seconds(duration);
    m_completeRtv->SetPosIndex(kLeaving);
    // Waits out the leaving move, which destroying the object would otherwise cut short.
    co_await Seconds(m_completeRtv->HideDuration());
    if (m_DestroyOnFinish)
        DestroyObject();
}

} // namespace Zorvik
