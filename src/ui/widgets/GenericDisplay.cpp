/*
 * Binds the title, image and two animators of a display to their field names; none is marked as
 * required.
 */
#include "ui/widgets/GenericDisplay.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void GenericDisplay::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("image", image);
    fields("rtv", rtv);
    fields("rectTfmAnim", rectTfmAnim);
}

} // namespace Zorvik
