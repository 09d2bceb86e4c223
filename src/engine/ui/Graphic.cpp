/*
 * Hands the settings of graphics and masks to Fields under their names; renderAlpha is not among
 * them.
 */
#include "engine/ui/Graphic.h"

namespace Zorvik {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("greyScale", greyScale);
    fields("raycastTarget", raycastTarget);
    fields("maskable", maskable);
}

void Mask::Describe(Fields& fields) {
    fields("radius", radius);
    fields("showGraphic", showGraphic);
}

} // namespace Zorvik
