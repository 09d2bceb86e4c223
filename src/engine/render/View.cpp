#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {

View View::Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2Int size) {
    View view;
    view.viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    view.frustum = Frustum(view.viewProjection);
    view.position = position;
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    view.forward = rotation * kForward;
    view.size = size;
    return view;
}

float View::MetresPerPixel(Vec3 point) const {
    const float clipPerMetre = (viewProjection * Vec4(up, 0)).y;
    return 2 * std::abs((viewProjection * Vec4(point, 1)).w) / (clipPerMetre * float(size.y));
}

} // namespace Zorvik
