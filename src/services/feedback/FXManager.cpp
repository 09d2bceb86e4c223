/*
 * Flashes by giving one image a colour and fading it to transparent.
 */
#include "services/feedback/FXManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace Zorvik {

void FXManager::Describe(Fields& fields) {
    fields.Required("m_flashImg", m_flashImg);
}

void FXManager::Flash(Color color, float duration) {
    m_flashImg->color = color;
    // A flash may start during another; the old fade would otherwise go on changing the same
    // image.
    m_flashTween.Kill();
    m_flashTween = UiTween::Fade(m_flashImg, 0, duration).SetEase(Ease::Linear);
}

} // namespace Zorvik
