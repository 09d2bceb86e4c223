#pragma once

#include "engine/navigation/Footprint.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class NavigationSurface;

/// Cuts a hole in the navigation mesh while it is enabled. Without a `size` it takes the shape of the solid collider on
/// its object, and is switched with that too. One that moves or grows is cut again when it has come to rest.
class NavigationObstacle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    Footprint WorldFootprint() const;

protected:
    void OnLink() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class NavigationSurface;

    void Join();
    /// Brings the hole in line with the object.
    void UpdateHole();
    void Cut(const Footprint& footprint);

    Vec3 m_center;
    Vec3 m_size;
    Ref<Collider> m_collider;
    Ref<NavigationSurface> m_surface;
    Footprint m_cut;
    std::vector<uint32_t> m_holes;
    uint32_t m_revision = 0;
    bool m_wasSolid = false;
    bool m_isSettling = false;
};

} // namespace Zorvik
