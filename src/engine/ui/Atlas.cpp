/*
 * Packs bitmaps into shared textures and tells where each one landed. Add frames the picture, gets
 * a shelf with room from FindShelf, uploads there and moves that shelf's free corner right by the
 * framed width. Space is never given back, so a region keeps its place.
 */
#include "engine/ui/Atlas.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace Zorvik {
namespace {

constexpr int kShelfStep = 8;

/// With its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap Framed(const Bitmap& picture) {
    Bitmap framed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x)
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
    }
    return framed;
}

} // namespace

Atlas& Atlas::Get() {
    return Engine::Get().System<Atlas>();
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const Bitmap framed = Framed(picture);
    const Vec2Int size(framed.width, framed.height);
    Shelf& shelf = FindShelf(size);
    // Steps over the one-pixel frame, so that the region covers the picture alone.
    const Vec2 corner = shelf.free + 1;
    shelf.page->Upload(shelf.free, size, framed.pixels.data());
    shelf.free.x += size.x;
    return {
        shelf.page,
        {(corner + Vec2(0, picture.height)) / float(kPageSize), (corner + Vec2(picture.width, 0)) / float(kPageSize)}};
}

Atlas::Shelf& Atlas::FindShelf(Vec2Int size) {
    // Rounded up to a multiple of 8: 20 becomes 24, which accepts shelves 24 to 36 high.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.free.x + size.x <= kPageSize)
            return shelf;
    }
    // With no shelf yet, the top counts as a full page, so that the first page is opened below.
    int top = m_shelves.empty() ? kPageSize : m_shelves.back().free.y + m_shelves.back().height;
    if (top + height > kPageSize) {
        m_pages.push_back(std::make_shared<Texture>(Vec2Int(kPageSize)));
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{m_pages.back().get(), {0, top}, height});
}

} // namespace Zorvik
