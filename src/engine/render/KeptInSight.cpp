/*
 * Lists itself with the render scene while enabled, and builds its Sight afresh from the object's
 * position at each call, so a moving object needs no notice.
 */
#include "engine/render/KeptInSight.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

void KeptInSight::Describe(Fields& fields) {
    fields("height", height);
    fields("radius", radius);
    fields("load", load);
    fields("loadRadius", loadRadius);
}

Sight KeptInSight::GetSight() const {
    const Transform& transform = GetTransform();
    // The height is added along y, however the object is turned.
    return {transform.Position() + Vec3(0, height, 0), &transform, radius, load.Get(), loadRadius};
}

void KeptInSight::OnEnable() {
    RenderScene::Get().sights.emplace_back(this);
}

void KeptInSight::OnDisable() {
    RemoveFirst(RenderScene::Get().sights, this);
}

} // namespace Zorvik
