/*
 * Looks the layer name up in the project's layers and passes the index found to the overload for
 * numbers.
 */
#include "core/utility/LayermaskExtensions.h"

#include "engine/content/Content.h"

namespace Zorvik::LayermaskExtensions {

bool Contains(LayerMask mask, std::string_view layerName) {
    const int* layer = Content::Get().Project().layers.Find(layerName);
    return layer && Contains(mask, *layer);
}

} // namespace Zorvik::LayermaskExtensions
