/*
 * Shows or hides a message on its own canvas; the canvas and the message text are required fields,
 * while the indicator is optional.
 */
#include "ui/windows/ProcessingPopup.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Zorvik {

void ProcessingPopup::Describe(Fields& fields) {
    fields.Required("m_canvas", m_canvas);
    fields.Required("m_message", m_message);
    fields("m_processIndicator", m_processIndicator);
}

void ProcessingPopup::SetMessage(std::string_view message) {
    m_message->SetText(message);
}

bool ProcessingPopup::CanvasEnabled() const {
    return m_canvas->IsEnabled();
}

void ProcessingPopup::SetCanvasEnable(bool enable) {
    if (CanvasEnabled() == enable)
        return;
    m_canvas->SetEnabled(enable);
    // Only switching on touches the object: switching off leaves it active with its canvas
    // disabled.
    if (enable)
        SetObjectActive(true);
}

} // namespace Zorvik
