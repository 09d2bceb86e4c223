#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Keeps its object in sight of the main camera: tall solid things between them fade while it is behind them.
class KeptInSight : public Component {
public:
    void Describe(Fields& fields) override;

    Sight GetSight() const;

    /// Metres above the object's origin: the middle of what must show.
    float height = 1;
    /// Metres around the line of sight within which things fade fully; twice as far out they are whole.
    float radius = 0.5f;
    /// What the object carries, under it: it fades where it covers the object, within `loadRadius` of the line of
    /// sight.
    Ref<Transform> load;
    float loadRadius = 0.25f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zorvik
