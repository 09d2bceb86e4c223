/*
 * Keeps the current screen size, with each side raised to at least one pixel.
 */
#include "engine/render/Screen.h"

#include "engine/base/Static.h"

namespace Zorvik {
namespace {

Static<Vec2Int> screenSize{Screen::kDefaultSize};

} // namespace

Vec2Int Screen::size() {
    return *screenSize;
}

void Screen::SetSize(Vec2Int size) {
    screenSize = glm::max(size, 1);
}

} // namespace Zorvik
