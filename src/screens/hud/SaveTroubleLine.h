#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class Text;

/// A line at the top of the screen each time the save cannot be read or written, so that the player never plays on
/// believing that his progress is kept. It takes no input, and goes after a while.
class SaveTroubleLine final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Show();
    Routine ShowOnceLoaded();

    Ref<SceneObject> m_box;
    Ref<Text> m_line;
    /// Real seconds.
    float m_showDuration = 8;
    RoutineHandle m_showing;
    Tween m_hiding;
};

} // namespace Zorvik
