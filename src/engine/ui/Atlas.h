#pragma once

#include "engine/ui/Sprite.h"

#include <map>

namespace Zorvik {

/// The one texture that glyphs and sprites share, so that they are drawn together. A second is opened if it fills up.
class Atlas : public Object {
public:
    static constexpr int kPageSize = 2048;

    static Atlas& Get();

    /// The picture is premultiplied, and smaller than a page.
    AtlasRegion Add(const Bitmap& picture);

    /// What has been made of one icon, for all the sprites that show it.
    struct Picture {
        std::shared_ptr<const Bitmap> original;
        std::map<int, AtlasRegion> regionsBySide;
    };
    Picture& Find(const std::string& key) { return m_pictures[key]; }

private:
    /// A row of pictures of about the same height.
    struct Shelf {
        Texture* page;
        Vec2Int free;
        int height;
    };

    Shelf& FindShelf(Vec2Int size);

    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
    std::map<std::string, Picture> m_pictures;
};

} // namespace Zorvik
