/*
 * Keeps a ring image hidden and empty from creation on, and turns requests to show, hide and fill
 * it into calls on its visibility component and image.
 */
#include "world/interaction/InteractionCircularFill.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void InteractionCircularFill::Describe(Fields& fields) {
    fields.Required("m_circularFill", m_circularFill);
    fields.Required("m_rtv", m_rtv);
}

void InteractionCircularFill::OnCreate() {
    m_rtv->SetVisible(false, 0.0f);
    SetFillAmount(0);
}

void InteractionCircularFill::Show() {
    // Resets to hidden first, so that the show below has a hidden state to start from.
    m_rtv->SetVisible(false, 0.0f);
    m_rtv->SetVisible(true);
}

void InteractionCircularFill::Hide() {
    m_rtv->SetVisible(false);
}

void InteractionCircularFill::SetFillAmount(float fill) {
    m_circularFill->fillAmount = Clamp01(fill);
}

} // namespace Zorvik
