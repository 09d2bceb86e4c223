/*
 * Draws a picture as one quad, turned with its object or toward the camera. Submit first drops
 * what is fully transparent or out of view, then sizes the quad with HalfSize and asks the sprite
 * for a region to suit its size on screen.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

constexpr ShaderProperty kProperties[] = {{"_Color", true}};

} // namespace

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("billboard", billboard);
    fields("isOnTop", isOnTop);
}

std::span<const ShaderProperty> SpriteRenderer::Properties() const {
    return kProperties;
}

std::optional<Vec4> SpriteRenderer::SharedValue(std::string_view name) const {
    return name == "_Color" ? std::optional(color.ToVec4()) : std::nullopt;
}

Bounds SpriteRenderer::WorldBounds() {
    return sprite ? Bounds{Vec3(-size / 2), Vec3(size / 2)}.Transformed(GetTransform().LocalToWorld()) : Bounds();
}

Vec2 SpriteRenderer::HalfSize() const {
    const Vec2 pixels = sprite ? sprite->Size() : Vec2(0);
    // Dividing by the longer side keeps the proportions: 200 by 100 pixels at size 2 and scale 1
    // give (1, 0.5). The 1 avoids dividing by zero when there is no sprite.
    return pixels / std::max({pixels.x, pixels.y, 1.0f}) * size * 0.5f * Vec2(GetTransform().WorldScale());
}

void SpriteRenderer::Submit(DrawList& list, const View& view) {
    const Color tint = Color::FromVec4(Value("_Color"));
    if (tint.a <= 0 || !view.frustum.Sees(WorldBounds()))
        return;
    const Transform& transform = GetTransform();
    const Vec2 half = HalfSize();
    const Vec3 center = transform.Position();
    // The size in screen pixels: 2 metres at 0.01 metres per pixel ask for 200.
    const AtlasRegion region = sprite->Locate(size / view.MetresPerPixel(center));
    list.AddQuad({center, (billboard ? view.right : transform.Right()) * half.x,
                  (billboard ? view.up : transform.Up()) * half.y, tint, region.texture, region.uv, sortOrder,
                  isOnTop});
}

} // namespace Zorvik
