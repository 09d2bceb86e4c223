/*
 * Draws a model into a square picture with a clear background and derives a white, widened
 * silhouette from its alpha. Render poses the mesh, fits a parallel view around it, reads the
 * pixels back and corrects their edges before growing the outline. Outlined later tints that
 * silhouette and lays the picture over it, with no further drawing of the model.
 */
#include "engine/render/Icon.h"

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// The yaw of the game's camera, so that icons are lit like the world.
constexpr float kCameraYaw = -28;
/// Above the darkening near the ground.
constexpr float kLift = 0.15f;
// The projection is parallel, so this affects only what fits between the near and far planes, not
// the size.
constexpr float kDistance = 50;

// Measures the posed vertices along the camera's own axes. The morph is added in full, to match
// the instance that Render draws.
View FitView(const Mesh& mesh, const Mat4& pose, const IconOptions& options) {
    const Quat rotation = FromEuler({options.pitch, kCameraYaw, -options.roll});
    Bounds seen;
    for (const MeshVertex& vertex : mesh.vertices)
        seen.Add(glm::conjugate(rotation) * Vec3(pose * Vec4(vertex.position + vertex.morph, 1)));
    // Leaves room for the outline and 1.5 pixels more. At 192 pixels and a width of 0.035 the
    // margin is 0.043, so a model 2 units across gets a half side of about 1.09. The lower limits
    // guard against an empty extent and a very wide outline.
    const float margin = options.outlineWidth + 1.5f / float(options.size);
    const float half = std::max({seen.size().x, seen.size().y, 0.01f}) * 0.5f / std::max(1 - 2 * margin, 0.1f);
    return View::Looking(rotation * (seen.center() - kForward * kDistance), rotation,
                         glm::orthoLH_NO(-half, half, -half, half, 1.0f, 2 * kDistance), Vec2Int(options.size));
}

/// Edges that were smoothed against nothing come out darkened by their coverage.
void Unpremultiply(Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // A channel of 100 at alpha 128 becomes 199. Clear pixels are skipped, as they would
        // divide by zero.
        if (pixel.a > 0)
            pixel = Bitmap::Pixel(glm::min(Vec3Int(pixel) * 255 / int(pixel.a), 255), pixel.a);
    }
}

// Spreads each edge pixel's coverage over a disc and keeps the highest alpha that reaches a pixel.
Bitmap GrowSilhouette(const Bitmap& picture, float radius) {
    Bitmap grown(picture.width, picture.height, {255, 255, 255, 0});
    const int reach = int(radius) + 1;
    const auto isInside = [&](int x, int y) { return x >= 0 && y >= 0 && x < picture.width && y < picture.height; };
    const auto isSolid = [&](int x, int y) { return isInside(x, y) && picture.At(x, y).a == 255; };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t coverage = picture.At(x, y).a;
            grown.At(x, y).a = std::max(grown.At(x, y).a, coverage);
            // Pixels with solid neighbours on all four sides are left out to save work. Outside
            // the picture counts as not solid, so a shape cut off by the border still has an edge
            // there.
            if (coverage == 0 || (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)))
                continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (!isInside(x + dx, y + dy))
                        continue;
                    // Full coverage adds one pixel of soft rim: with a radius of 6.72, a pixel 7
                    // away gets 0.72, or alpha 183.
                    const float share = Clamp01(radius + float(coverage) / 255 - glm::length(Vec2(dx, dy)));
                    uint8_t& alpha = grown.At(x + dx, y + dy).a;
                    alpha = std::max(alpha, uint8_t(share * 255));
                }
            }
        }
    }
    return grown;
}

} // namespace

Icon Icon::Render(const Model& model, const IconOptions& options) {
    const Mesh& mesh = *model.GetMesh();
    // A mesh whose lowest point is at -0.5 is raised by 0.65, one that starts above 0 only by
    // 0.15.
    const Mat4 pose = Compose(kUp * (kLift - std::min(mesh.bounds.min.y, 0.0f)),
                              AngleAxis(180 + kCameraYaw + options.yaw, kUp), Vec3(1));
    MeshInstance instance(pose);
    instance.morph = 1;
    DrawList list;
    list.Add(mesh, {.isMorphed = mesh.hasMorph}, instance);

    const TargetGuard guard;
    const RenderTarget target(Vec2Int(options.size), Rendering::kSamples);
    target.Bind();
    // Clearing to transparent black is what darkens the partly covered edges that Unpremultiply
    // restores.
    Gpu::Clear(Vec4(0));
    list.DrawMeshes(MeshStyle::Pass::Solid, FitView(mesh, pose, options));
    target.Resolve();

    Icon icon{target.Read(), {}};
    Unpremultiply(icon.picture);
    icon.outline = GrowSilhouette(icon.picture, options.outlineWidth * float(options.size));
    return icon;
}

Bitmap Icon::Outlined(Bitmap::Pixel color) const {
    Bitmap result = outline;
    // The two alphas multiply: a solid outline pixel in a colour of alpha 128 gets 128.
    for (Bitmap::Pixel& pixel : result.pixels)
        pixel = {color.r, color.g, color.b, pixel.a * color.a / 255};
    result.Blend(picture, 0, 0);
    return result;
}

} // namespace Zorvik
