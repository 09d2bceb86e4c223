#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Draws the directional line as its children marching away from the player's feet. They keep their size, which the
/// stretched line itself cannot, and give out before the target.
class LineMarkers : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<Transform> m_line;
    /// Metres kept free at both ends.
    float m_margin = 0.8f;
    float m_spacing = 0.8f;
    /// Metres a second.
    float m_speed = 1.2f;
};

} // namespace Zorvik
