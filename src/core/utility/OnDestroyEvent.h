#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Tells listeners that its object is being destroyed.
class OnDestroyEvent : public Component {
public:
    Event<SceneObject&> onDestroy;

protected:
    void OnDestroy() override { onDestroy(GetObject()); }
};

} // namespace Zorvik
