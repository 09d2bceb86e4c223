#pragma once

#include "world/entities/EntityModule.h"

#include <array>

namespace Zorvik {

class Image;

/// The player's cone of vision: every wild bird inside it is being caught, while the stack has room.
class ChasingRoamingAnimalEM final : public EntityModule {
public:
    void Describe(Fields& fields) override;

    void ShowCone(bool show);

    /// Set when a paddock for birds is built.
    bool AllowedToChaseRoamingAnimals = false;

protected:
    void AttachModule() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr size_t kMaxHits = 10;

    void ShapeCone() const;
    /// Lists the birds that are in the cone now, and lets the others go.
    void Scan();
    bool IsInCone(const Entity& animal) const;
    void LetAllGo();

    static inline Static<std::array<Ref<Collider>, kMaxHits>> closeEntityArray;

    /// On a canvas that lies flat, of a hundred units to the metre.
    Ref<Image> m_visionConeImage;
    LayerMask m_entityLayerMask;
    /// An animal's roles must be exactly these.
    EntityLayer m_entityLayer = EntityLayer::Animal;
    /// To either side. The picture spans it only once, so a chase is more forgiving than it looks.
    float m_wantedAngle = 0;
    float m_coneWantedRotationY = 0;
    float m_coneRadiusSize = 1;
    std::vector<Ref<Entity>> m_currentlyChasingChickens;
    bool m_isConeShowed = false;
};

} // namespace Zorvik
