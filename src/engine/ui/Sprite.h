#pragma once

#include "engine/base/Color.h"
#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Icon.h"
#include "engine/ui/Margins.h"

#include <array>
#include <memory>

namespace Zorvik {

class Model;
class Texture;

/// Where a picture lies in the atlas, whose alpha is premultiplied. `uv.min` belongs to the picture's lower left.
struct AtlasRegion {
    /// `part` is a share of the picture, from its lower left.
    AtlasRegion Part(const Rect& part) const {
        return {texture, {uv.min + uv.Size() * part.min, uv.min + uv.Size() * part.max}};
    }

    const Texture* texture = nullptr;
    Rect uv;
};

/// A flat picture: an SVG or PNG file in content/sprites, or YAML (a file there, or in place of the reference):
///
///     {icon: goods/wheat}              the model, rendered with an ink outline; `bare: true` leaves that out
///     {outlineOf: goods/wheat}         only that outline's silhouette, in white
///     {image: ui/frame, border: 24}    another sprite, with the borders that slicing keeps
///
/// Nothing is decoded or rendered until it is drawn.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kFolder = "sprites";

    void Describe(Fields& fields) override;
    void Read(const DataNode& node, ContentReader& reader) override;
    void ReadBytes(std::string bytes, std::string_view extension, ContentReader& reader) override;
    void Check(ContentCheck& check) override;

    /// Its own size, in pixels.
    Vec2 Size() const;
    /// The copy that suits drawing its longer side that many pixels long. Needs a graphics context.
    AtlasRegion Locate(float pixels) const;
    /// A texture of its own that repeats, premultiplied, top row at v = 0. Needs a graphics context.
    const Texture& Tile() const;

    /// In its own pixels.
    Margins border;

private:
    static constexpr int kLevelCount = 11;

    /// The picture at its own size; empty if the file is broken.
    const Bitmap& Original() const;
    Bitmap RenderIcon() const;
    /// The same for all sprites that show the same icon.
    std::string IconKey() const;
    /// Premultiplied, with its longer side that long.
    Bitmap Rasterize(int side) const;

    Ref<Model> m_icon;
    Ref<Model> m_outlineOf;
    Ref<Sprite> m_image;
    IconOptions m_view;
    bool m_isBare = false;
    std::string m_bytes;
    bool m_isVector = false;

    mutable std::shared_ptr<const Bitmap> m_original;
    /// By the power of two of the longer side.
    mutable std::array<AtlasRegion, kLevelCount> m_levels;
    mutable std::shared_ptr<Texture> m_tile;
};

} // namespace Zorvik
