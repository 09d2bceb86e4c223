/*
 * Reads margins from one, two or four numbers and rejects other counts.
 */
#include "engine/ui/Margins.h"

namespace Zorvik {

void FieldTraits<Margins>::Read(Margins& value, const DataNode& node, ContentReader& reader) {
    std::vector<float> sides(1);
    if (node.IsList())
        reader.Read(sides, node);
    else
        reader.Read(sides[0], node);

    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4)
        return reader.Error(node, "expected one number, [sides, top and bottom] or [left, top, right, bottom]");
    // The remainder repeats short lists: {8, 4} gives left 8, top 4, right 8, bottom 4.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

} // namespace Zorvik
