#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Canvas;
class Text;

/// Covers the screen with a message and a spinner while the game waits for something.
class ProcessingPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMessage(std::string_view message);
    bool CanvasEnabled() const;
    void SetCanvasEnable(bool enable);

private:
    Ref<Canvas> m_canvas;
    Ref<Text> m_message;
    Ref<SceneObject> m_processIndicator;
};

} // namespace Zorvik
