/*
 * Supplies the pixels of a sprite, which come from a rendered icon, an SVG or PNG file, or another
 * sprite. Reading content keeps just the source; decoding and rendering wait until something asks,
 * and the results stay in m_original, m_levels and m_tile. Locate picks a power-of-two size and
 * has Rasterize fill it in the atlas. Icons also share their results through the atlas under
 * IconKey. A sprite with an `image` passes size, original and regions on to that one.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <bit>
#include <charconv>

namespace Zorvik {
namespace {

constexpr Bitmap::Pixel kInk{0x43, 0x30, 0x3F, 0xFF};
constexpr int kIconSize = 256;
constexpr int kLeastIconSize = 16;
constexpr int kGreatestIconSize = 1024;
/// Smaller copies would save nothing.
constexpr float kLeastSide = 16;
/// A copy is drawn up to this much larger than it is before the next size is made.
constexpr float kMaxEnlargement = 1.1f;

/// Empty if the bytes are no picture. An SVG is drawn to fit `side`, if that is given.
Bitmap Decode(const std::string& bytes, int side = 0) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The stream reads the string in place, so the bytes have to outlive it. Neither loader closes
    // it here, hence the call below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream)
        return {};
    Surface rgba(side > 0 ? IMG_LoadSizedSVG_RW(stream, side, side) : IMG_Load_RW(stream, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    // The copy below reads four bytes a pixel in the order red, green, blue, alpha, so other
    // formats are converted first.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0)
        return {};
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so each start is found from the pitch, which is in bytes.
        const auto* row = static_cast<const Bitmap::Pixel*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch / 4;
        std::copy_n(row, bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

/// The size that an SVG's first tag gives in whole pixels, which is known without drawing it.
std::optional<Vec2> StatedSize(std::string_view svg) {
    // Without the tag, the whole text is skipped and both attributes come out as 0.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const auto attribute = [tag](std::string_view opening) {
        const size_t at = tag.find(opening);
        if (at == std::string_view::npos)
            return 0;
        int value = 0;
        const char* const end = tag.data() + tag.size();
        const char* const stop = std::from_chars(tag.data() + at + opening.size(), end, value).ptr;
        // The number must run right up to the closing quote: "24" counts, while "24px" and "24.5"
        // give 0 and so no stated size.
        return stop != end && *stop == '"' ? value : 0;
    };
    const Vec2 size(attribute(" width=\""), attribute(" height=\""));
    return std::min(size.x, size.y) > 0 ? std::optional(size) : std::nullopt;
}

Bitmap Premultiplied(Bitmap picture) {
    for (Bitmap::Pixel& pixel : picture.pixels) {
        // Adding 127 rounds to the nearest: 101 at alpha 128 becomes 51, where plain division
        // would give 50.
        const auto covered = [&pixel](uint8_t channel) { return (channel * pixel.a + 127) / 255; };
        pixel = {covered(pixel.r), covered(pixel.g), covered(pixel.b), pixel.a};
    }
    return picture;
}

/// Premultiplied, and averaged down until its longer side is no more than `side`.
Bitmap Reduced(Bitmap picture, int side) {
    // An unreadable picture turns into a single pixel, so callers still get a bitmap with a size.
    if (picture.empty())
        return {1, 1};
    const Vec2Int from(picture.width, picture.height);
    const int longest = std::max(from.x, from.y);
    if (longest <= side)
        return Premultiplied(std::move(picture));
    // 400 by 100 at a side of 64 becomes 64 by 16. The floor of 1 keeps a very thin picture from
    // vanishing.
    const Vec2Int to = glm::max(from * side / longest, 1);
    Bitmap reduced(to.x, to.y);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            // Neighbouring blocks share their bounds, so each source pixel counts once: 5 pixels
            // reduced to 2 split into 0 to 2 and 2 to 5.
            const Vec2Int min = Vec2Int(x, y) * from / to;
            const Vec2Int max = Vec2Int(x + 1, y + 1) * from / to;
            Vec4 sum(0);
            for (int row = min.y; row < max.y; ++row) {
                for (int column = min.x; column < max.x; ++column) {
                    const Vec4 pixel = picture.At(column, row);
                    // Weighting colour by alpha keeps the hidden colour of transparent pixels out
                    // of the average.
                    sum += Vec4(Vec3(pixel) * (pixel.a / 255), pixel.a);
                }
            }
            reduced.At(x, y) = sum / float((max.x - min.x) * (max.y - min.y)) + 0.5f;
        }
    }
    return reduced;
}

} // namespace

void Sprite::Describe(Fields& fields) {
    fields("icon", m_icon);
    fields("outlineOf", m_outlineOf);
    fields("image", m_image);
    fields("border", border);
    fields("bare", m_isBare);
    fields("size", m_view.size);
    fields("yaw", m_view.yaw);
    fields("pitch", m_view.pitch);
    fields("roll", m_view.roll);
    fields("outlineWidth", m_view.outlineWidth);
}

void Sprite::Read(const DataNode& node, ContentReader& reader) {
    // Set before the fields are read, so that content can override it.
    m_view.size = kIconSize;
    Asset::Read(node, reader);
    if (m_view.size < kLeastIconSize || m_view.size > kGreatestIconSize) {
        reader.Error(node, fmt::format("the size of an icon is {} to {} pixels", kLeastIconSize, kGreatestIconSize));
        m_view.size = kIconSize;
    }
    if (int(bool(node.Find("icon"))) + int(bool(node.Find("outlineOf"))) + int(bool(node.Find("image"))) != 1)
        reader.Error(node, "a sprite needs exactly one of icon, outlineOf and image");
    // Only a sprite that holds file bytes will do, so one made from an icon or from another image
    // is dropped here.
    if (m_image && m_image->m_bytes.empty()) {
        reader.Error(node, "the image of a sprite must be an SVG or PNG file");
        m_image = nullptr;
    }
}

void Sprite::ReadBytes(std::string bytes, std::string_view extension, ContentReader& reader) {
    if (extension != ".svg" && extension != ".png")
        return Asset::ReadBytes(std::move(bytes), extension, reader);
    m_bytes = std::move(bytes);
    m_isVector = extension == ".svg";
}

// For a file this decodes the picture, which then stays in m_original.
void Sprite::Check(ContentCheck& check) {
    if (!m_icon && !m_outlineOf && !m_image && Original().empty())
        check.Error("this is not a picture that can be read");
}

Vec2 Sprite::Size() const {
    if (m_image)
        return m_image->Size();
    if (m_icon || m_outlineOf)
        return Vec2(float(m_view.size));
    // A size stated in the SVG spares drawing it just to measure it.
    const std::optional<Vec2> stated = m_isVector ? StatedSize(m_bytes) : std::nullopt;
    return stated ? *stated : Vec2(Original().width, Original().height);
}

AtlasRegion Sprite::Locate(float pixels) const {
    if (m_image)
        return m_image->Locate(pixels);
    // An SVG can be drawn at any level, while other pictures gain nothing beyond their longer
    // side.
    const float greatest = m_isVector ? 1 << (kLevelCount - 1) : std::max(Size().x, Size().y);
    // 70 pixels become 63 and use the copy of 64; 72 become 65 and need 128. The upper bound is at
    // least 1, so `wanted - 1` below cannot wrap round.
    const auto wanted = unsigned(std::min(std::max(kLeastSide, pixels / kMaxEnlargement), std::max(greatest, 1.0f)));
    const int level = std::min(int(std::bit_width(wanted - 1)), kLevelCount - 1);

    AtlasRegion& region = m_levels.at(level);
    if (!region.texture) {
        // An icon looks for a region that an equal icon has already made. For a file, `shared` is
        // the sprite's own entry, and the assignment below changes nothing.
        AtlasRegion& shared = m_icon || m_outlineOf ? Atlas::Get().Find(IconKey()).regionsBySide[1 << level] : region;
        if (!shared.texture)
            shared = Atlas::Get().Add(Rasterize(1 << level));
        region = shared;
    }
    return region;
}

const Texture& Sprite::Tile() const {
    if (!m_tile) {
        // Needs a texture of its own, as repeating inside an atlas page would run into its
        // neighbours.
        const Bitmap picture = Reduced(Original(), Atlas::kPageSize);
        m_tile = std::make_shared<Texture>(picture, TextureOptions{.mipmaps = true, .repeat = true});
    }
    return *m_tile;
}

const Bitmap& Sprite::Original() const {
    if (m_image)
        return m_image->Original();
    if (!m_original && (m_icon || m_outlineOf)) {
        std::shared_ptr<const Bitmap>& shared = Atlas::Get().Find(IconKey()).original;
        if (!shared)
            shared = std::make_shared<Bitmap>(RenderIcon());
        m_original = shared;
    }
    // An unreadable file is stored as an empty bitmap, so it is not decoded again on every call.
    if (!m_original)
        m_original = std::make_shared<Bitmap>(Decode(m_bytes));
    return *m_original;
}

Bitmap Sprite::RenderIcon() const {
    const Icon icon = Icon::Render(m_icon ? *m_icon : *m_outlineOf, m_view);
    if (m_outlineOf)
        return icon.outline;
    return m_isBare ? icon.picture : icon.Outlined(kInk);
}

// Has to name everything that RenderIcon depends on, or different icons would share one picture.
// Sources are told apart by address, so separate assets with equal contents do not share.
std::string Sprite::IconKey() const {
    return fmt::format("{} {} {} {} {} {} {} {}", static_cast<const void*>(m_icon.Get()),
                       static_cast<const void*>(m_outlineOf.Get()), m_isBare, m_view.yaw, m_view.pitch, m_view.roll,
                       m_view.outlineWidth, m_view.size);
}

// An SVG is drawn afresh for each side and stays sharp; anything else is averaged down from the
// original.
Bitmap Sprite::Rasterize(int side) const {
    return Reduced(m_isVector ? Decode(m_bytes, side) : Original(), side);
}

} // namespace Zorvik
