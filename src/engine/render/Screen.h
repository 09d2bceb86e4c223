#pragma once

#include "engine/base/Math.h"

namespace Zorvik {

/// The surface that the game is shown on, real or not. Screen points are pixels from the bottom left.
class Screen {
public:
    static constexpr Vec2Int kDefaultSize{540, 960};

    static Vec2Int size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    static void SetSize(Vec2Int size);
};

} // namespace Zorvik
